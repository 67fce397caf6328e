#pragma once

#include <string_view>

class Node;
class Template;

/// A level's picture: a backdrop, and under "Items" one child for each object, named by its id.
namespace LevelPicture {

/// Builds the picture in `frame`, scaled to cover it, with none of its objects taking touches.
Node& Place(const Template& levelPrefab, Node& frame);

/// An object of the picture, or null.
Node* FindItem(const Node& picture, std::string_view id);

}  // namespace LevelPicture
