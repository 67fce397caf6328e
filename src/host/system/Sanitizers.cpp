#ifdef __SANITIZE_ADDRESS__

// Once a graphics driver is unloaded, all that its globals held looks leaked, and by nobody that could be
// named.
extern "C" int dlclose(void*) { return 0; }

#endif
