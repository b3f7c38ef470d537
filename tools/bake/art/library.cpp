/*
 * Loads the SVG files under a folder into documents that stay in memory, and keeps handles to
 * their nodes for lookup. Each file is parsed, then resolved for one art version, then indexed by
 * id, and at last its sprites are listed. Resolving edits the tree itself, so the later steps see
 * neither repeats nor nodes meant for other versions.
 */
#include "bake/art/library.h"

#include <algorithm>

#include "bake/files.h"
#include "bake/job.h"
#include "bake/words.h"

namespace crystalhold::bake {
namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a value that contains the place itself is
    // not replaced again and the loop ends.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

void Substitute(pugi::xml_node node, const std::string& place, const std::string& value) {
    node.set_value(Replaced(node.value(), place, value).c_str());
    for (pugi::xml_attribute attribute : node.attributes()) {
        attribute.set_value(Replaced(attribute.value(), place, value).c_str());
    }
    for (const pugi::xml_node child : node) Substitute(child, place, value);
}

/// Puts a copy of the repeat's content after it for each row of values.
void Unroll(pugi::xml_node repeat, const std::string& file) {
    const auto names = Words(repeat.attribute("with").value());
    const auto values = Words(Replaced(repeat.attribute("values").value(), ";", " "));
    // Checking for no names first also keeps the remainder from dividing by zero. Names "x y" with
    // values "1 2; 3 4" make two rows, while three values are refused. No values at all make no
    // rows, and the repeat just vanishes.
    if (names.empty() || values.size() % names.size() != 0) {
        throw Error("{}: the values of the repeat with \"{}\" do not fill its rows", file, fmt::join(names, " "));
    }
    pugi::xml_node last = repeat;
    for (std::size_t row = 0; row < values.size(); row += names.size()) {
        for (const pugi::xml_node child : repeat) {
            // Each copy goes behind the one before, which keeps rows and children in the order of
            // the source.
            last = repeat.parent().insert_copy_after(child, last);
            for (std::size_t i = 0; i < names.size(); ++i) Substitute(last, "{" + names[i] + "}", values[row + i]);
        }
    }
}

bool IsFor(pugi::xml_node node, int version) {
    // A node without the attribute, or with an empty one, belongs to every version.
    const auto versions = Words(node.attribute("only").value());
    return versions.empty() || std::ranges::count(versions, std::to_string(version)) > 0;
}

void Resolve(pugi::xml_node parent, int version, const std::string& file) {
    for (pugi::xml_node node = parent.first_child(); node;) {
        const bool wanted = IsFor(node, version);
        const bool repeats = std::string_view(node.name()) == "repeat";
        // The content of a repeat is not resolved here but in its copies, once the values are
        // filled in. Nested repeats and `only` attributes may therefore use the outer names.
        if (wanted && repeats) Unroll(node, file);
        if (wanted && !repeats) Resolve(node, version, file);
        // Read after unrolling, so that the walk goes on with the first copy, and before the
        // removal, which ends the node's life.
        const pugi::xml_node next = node.next_sibling();
        if (!wanted || repeats) parent.remove_child(node);
        node = next;
    }
}

}  // namespace

// The version's rules come second, so they win over common rules of equal weight.
Library::Library(const std::filesystem::path& folder, int version)
    : _styleSheet(ReadFile(folder / "styles/common.css") +
                  ReadFile(folder / fmt::format("styles/version{}.css", version))) {
    for (const auto& path : FilesUnder(folder, ".svg")) Load(path, *path.lexically_relative(folder).begin(), version);
}

pugi::xml_node Library::Piece(const std::string& id) const {
    const auto found = _pieces.find(id);
    if (found == _pieces.end()) throw Error("nothing has the id \"{}\"", id);
    return found->second;
}

void Library::Load(const std::filesystem::path& path, const std::string& group, int version) {
    const std::string text = ReadFile(path);
    // A list does not move its elements as it grows, so the nodes kept from earlier documents stay
    // valid.
    pugi::xml_document& document = _documents.emplace_back();
    if (const auto result = document.load_string(text.c_str()); !result) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, result.offset), '\n');
        throw Error("{}:{}: {}", path.string(), line, result.description());
    }
    // Must come before indexing: the copies of a repeat get their own ids only here, and a removed
    // node must not be left in the index.
    Resolve(document.root(), version, path);
    Index(document.root(), path);
    // Takes sprites directly below the root element, not deeper ones.
    for (const auto node : document.document_element().children("sprite")) _sprites.push_back({node, group, path});
}

void Library::Index(pugi::xml_node parent, const std::string& file) {
    for (const pugi::xml_node node : parent) {
        if (const auto id = node.attribute("id"); id && !_pieces.emplace(id.value(), node).second) {
            throw Error("{}: the id \"{}\" is already taken", file, id.value());
        }
        Index(node, file);
    }
}

}  // namespace crystalhold::bake
