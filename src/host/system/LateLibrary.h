#pragma once

#include <mutex>
#include <string>

/// A shared library that the game opens when it first calls it, rather than at its start: each library
/// linked with the game makes its start, and the loading of every library after it, slower. It stays apart
/// from the libraries that the game links, so that those loaded later need not search it either. The
/// functions that the game calls are defined beside it, each passing its call on to the library's own.
class LateLibrary {
 public:
  explicit LateLibrary(std::string file) : _file(std::move(file)) {}
  LateLibrary(const LateLibrary&) = delete;
  LateLibrary& operator=(const LateLibrary&) = delete;

  /// Opens it now, on any thread. Throws when it can't be opened.
  void Open();
  /// A function of the library or of those it uses. Throws when there is none of that name.
  template <typename Function>
  Function* Find(const char* name) {
    return reinterpret_cast<Function*>(FindSymbol(name));
  }

 private:
  void* FindSymbol(const char* name);

  const std::string _file;
  std::once_flag _opening;
  /// Never closed: what the library started may run until the game ends.
  void* _handle = nullptr;
  std::string _error;
};

/// Defines a function of a late library, with C's linkage, that passes each call on to the library's own. The
/// name is put in brackets, as some headers make their functions' names macros.
#define LATE_FUNCTION(library, returns, name, parameters, arguments)           \
  extern "C" returns(name) parameters {                                        \
    static decltype(name)* const real = (library).Find<decltype(name)>(#name); \
    return real arguments;                                                     \
  }
