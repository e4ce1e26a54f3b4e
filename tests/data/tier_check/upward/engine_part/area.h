#pragma once

int Area();
