// How the program's heap treats memory it frees.
#pragma once

namespace corvane {

// Keeps freed memory with the process instead of handing it back to the system at once. Every
// analysis makes its panel matrices and result records anew (some megabytes per airfoil);
// pages handed back must be faulted in and cleared again the next time, which costs more than
// the arithmetic of an inviscid sweep. Called once at the start of the program and of the
// console tool.
void Keep_Freed_Memory();

}  // namespace corvane
