#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace crystalhold::bake {

struct SpriteDeclaration {
    pugi::xml_node node;
    /// The top folder of its file. Sprites of different groups never share a page.
    std::string group;
    std::string file;
};

/// All art sources as one art version sees them: `<repeat>` is unrolled, and whatever is `only` for other versions is
/// gone. Ids are shared by all files. Nodes live as long as the library.
class Library {
public:
    Library(const std::filesystem::path& folder, int version);

    /// Throws if nothing has that id.
    pugi::xml_node Piece(const std::string& id) const;

    const std::vector<SpriteDeclaration>& sprites() const { return _sprites; }
    const std::string& styleSheet() const { return _styleSheet; }

private:
    void Load(const std::filesystem::path& path, const std::string& group, int version);
    void Index(pugi::xml_node parent, const std::string& file);

    std::list<pugi::xml_document> _documents;
    std::map<std::string, pugi::xml_node> _pieces;
    std::vector<SpriteDeclaration> _sprites;
    std::string _styleSheet;
};

}  // namespace crystalhold::bake
