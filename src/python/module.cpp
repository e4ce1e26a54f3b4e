// The compiled part of the Python package `corvane`: the analysis, with the interpreter's
// lock released while it runs. The package's __init__.py gives it its Python form.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "python/python_run.h"

namespace py = pybind11;

namespace {

// Copies the values into a new one-dimensional NumPy array of the same length. Because no base
// object is given, the array does not refer to the vector, so it stays valid after the run is
// gone.
py::array_t<double> Array(const std::vector<double>& values) {
  return py::array_t<double>(static_cast<py::ssize_t>(values.size()), values.data());
}

// Builds one flight condition's dict. The coordinates and each polar column become arrays with one
// entry per angle. The shown values become (key, words, text) tuples. "surfaces" is a list with
// one dict per angle, and it is empty when the distributions were not asked for.
py::dict Run_Dict(const corvane::python::Flight_Run& run) {
  py::dict d;
  d["name"] = run.name;
  d["x"] = Array(run.x);
  d["y"] = Array(run.y);
  py::list shown;
  for (const auto& value : run.shown) shown.append(py::make_tuple(value.key, value.words, value.text));
  d["shown"] = shown;
  d["viscous"] = run.viscous;
  // Key names paired with their columns, so each polar column is written by the one loop below
  // under its Python name.
  const std::pair<const char*, const std::vector<double>*> columns[] = {
      {"alpha", &run.alpha},         {"cl", &run.cl},           {"cd", &run.cd},
      {"cm", &run.cm},               {"reynolds", &run.reynolds}, {"mach", &run.mach},
      {"speed", &run.speed},         {"xtr_upper", &run.xtr_upper}, {"xtr_lower", &run.xtr_lower},
      {"xsep_upper", &run.xsep_upper}, {"xsep_lower", &run.xsep_lower}};
  for (const auto& [key, values] : columns) d[key] = Array(*values);
  d["status"] = run.status;
  d["csv"] = run.csv;
  py::list surfaces;
  for (const auto& surface : run.surfaces) {
    py::dict s;
    s["velocity"] = Array(surface.velocity);
    s["cp"] = Array(surface.cp);
    s["thickness"] = Array(surface.thickness);
    surfaces.append(s);
  }
  d["surfaces"] = surfaces;
  d["messages"] = run.messages;
  return d;
}

}  // namespace

PYBIND11_MODULE(_core, m) {
  m.doc() = "The compiled analysis of the corvane package; use the package itself.";

  // Error derives from RuntimeError. InputError takes both Error and ValueError as bases, so
  // Python code catching either of them also catches bad inputs.
  auto& error = py::register_exception<corvane::python::Analysis_Error>(m, "Error", PyExc_RuntimeError);
  error.doc() = "The airfoil could not be read, modified or analysed; the text is the program's message.";
  const py::object bases = py::make_tuple(error, py::handle(PyExc_ValueError));
  auto& input_error = py::register_exception<corvane::python::Input_Error>(m, "InputError", bases);
  input_error.doc() = "The inputs do not make an analysis (a bad airfoil text, a value outside its range).";

  m.def(
      "analyse",
      [](const std::vector<std::string>& arguments, const std::vector<double>& degrees, int least_angles,
         const std::string& data_folder, bool surfaces) {
        std::vector<corvane::python::Flight_Run> runs;
        {
          // The lock is released only while the analysis runs. The dicts are built after the scope
          // ends, when the lock is held again. An exception from Analyse leaves through this
          // scope, which takes the lock back before pybind11 turns it into Error or InputError.
          py::gil_scoped_release unlocked;
          runs = corvane::python::Analyse(arguments, degrees, least_angles, data_folder, surfaces);
        }
        py::list result;
        for (const auto& run : runs) result.append(Run_Dict(run));
        return result;
      },
      py::arg("arguments"), py::arg("degrees"), py::arg("least_angles"), py::arg("data_folder"),
      py::arg("surfaces"),
      "Runs the console tool's arguments over the sweep `degrees`; one dict per flight condition.");
}
