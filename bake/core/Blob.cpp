/*
 * Fills the source that copies of a blob share.
 */
#include "bake/core/Blob.h"

namespace bake {

// Members are initialised in order: the key is hashed before the bytes move.
Blob::Blob(std::string bytes)
    : _source(std::make_shared<const Source>(Source{.key = Sha256(bytes), .bytes = std::move(bytes)})) {}

Blob::Blob(const Recipe& recipe, Location where, std::function<std::string()> make)
    : _source(std::make_shared<const Source>(
          Source{.key = recipe.Key(), .where = std::move(where), .make = std::move(make)})) {}

}  // namespace bake
