/*
 * Parses an SVG file with libxml2 and copies what is needed into plain strings, so nothing refers
 * to the parsed document once `Load` returns. The root's markup stays the text as read, while its
 * children are written out again one by one and sorted into definitions and body. A parse error
 * reaches `Load` through the parser context's private pointer.
 */
#include "bake/art/SvgFile.h"

#include <libxml/parser.h>

#include "bake/core/Owned.h"
#include "bake/core/Strings.h"

namespace bake {
namespace {

// libxml2 can give null for missing text, from which a `std::string` must not be built.
std::string ToString(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

SvgElement ReadTag(xmlNode* node, const std::string& file) {
  SvgElement element{.name = ToString(node->name), .where = {file, static_cast<int>(xmlGetLineNo(node))}};
  for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
    // The name comes without its namespace prefix, so `xlink:href` is stored as `href`.
    element.attributes[ToString(attribute->name)] =
        attribute->children ? ToString(attribute->children->content) : "";
  }
  return element;
}

SvgElement ReadElement(xmlNode* node, const std::string& file) {
  SvgElement element = ReadTag(node, file);
  const auto buffer = Owned(xmlBufferCreate(), xmlBufferFree);
  // Adds no indentation. Namespaces declared on the root are not repeated in a child's markup, so
  // whatever embeds it has to declare them.
  xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
  element.markup = ToString(xmlBufferContent(buffer.get()));
  return element;
}

/// The root's `width` or `height`, or else that of its view box.
double Extent(const SvgElement& root, const std::string& attribute, size_t viewBoxIndex) {
  // "640px" gives 640. Without a usable attribute, a view box of "0 0 640 480" gives 640 at index
  // 2 and 480 at index 3; without either, the extent is 0.
  if (const auto extent = ParseNumber(ReplaceAll(root.Attribute(attribute), "px", ""))) return *extent;
  const std::string viewBox = root.Attribute("viewBox");
  const auto numbers = Split(viewBox, " ,");
  return numbers.size() == 4 ? ParseNumber(numbers[viewBoxIndex]).value_or(0) : 0;
}

/// Keeps the parser's first error: the later ones follow from it.
void KeepFirstError(void* parser, xmlError* error) {
  auto& first = *static_cast<std::optional<ContentError>*>(static_cast<xmlParserCtxt*>(parser)->_private);
  if (!first && error->level >= XML_ERR_ERROR) {
    first.emplace(Location{.line = error->line}, ReplaceAll(error->message, "\n", ""));
  }
}

}  // namespace

std::string SvgElement::Attribute(const std::string& attribute) const {
  const auto found = attributes.find(attribute);
  return found != attributes.end() ? found->second : "";
}

std::optional<SvgFile> SvgFile::Load(const ContentFolder& content, const std::string& file,
                                     Diagnostics& diagnostics) {
  std::string text = content.Read(file);
  if (!content.Exists(file)) return std::nullopt;

  std::optional<ContentError> error;
  const auto parser = Owned(xmlNewParserCtxt(), xmlFreeParserCtxt);
  parser->_private = &error;
  parser->sax->serror = KeepFirstError;
  const auto document =
      Owned(xmlCtxtReadMemory(parser.get(), text.data(), text.size(), nullptr, "UTF-8", XML_PARSE_NONET),
            xmlFreeDoc);
  if (error || !document) {
    diagnostics.Error({file, error ? error->where.line : 0}, error ? error->what() : "not an SVG file");
    return std::nullopt;
  }

  xmlNode* root = xmlDocGetRootElement(document.get());
  SvgFile svg{.root = ReadTag(root, file)};
  // Moved only now, when the parser no longer needs it. As the text is unchanged, newlines counted
  // in it give the file's own line numbers.
  svg.root.markup = std::move(text);
  svg.width = Extent(svg.root, "width", 2);
  svg.height = Extent(svg.root, "height", 3);
  for (xmlNode* child = xmlFirstElementChild(root); child; child = xmlNextElementSibling(child)) {
    // Only `defs` directly below the root count as definitions; one nested in a group stays inside
    // that group's markup.
    if (ToString(child->name) != "defs") {
      svg.body.push_back(ReadElement(child, file));
      continue;
    }
    for (xmlNode* entry = xmlFirstElementChild(child); entry; entry = xmlNextElementSibling(entry)) {
      svg.definitions.push_back(ReadElement(entry, file));
    }
  }
  return svg;
}

}  // namespace bake
