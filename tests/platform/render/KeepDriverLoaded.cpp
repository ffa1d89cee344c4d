/// The OpenGL driver holds a little memory in its globals. Unloaded, it would leave that to be reported as leaked,
/// so in the tests no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }
