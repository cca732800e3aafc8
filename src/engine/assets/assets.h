// The baked data folder: files, sprites and templates by path. Paths are case-sensitive.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "engine/render/sprite.h"

namespace engine {

class Template;

class Assets {
public:
    static const std::filesystem::path& Folder();

    // Lays files, keyed by their path in the data folder, over the built-in ones. A "pictures/index.tsv" among them
    // adds to the sprites. Throws ContentError, changing nothing, when they cannot be understood.
    static void Mount(StringMap<std::string> files);
    // The built-in file is read again. A template or picture that was mounted with it stays.
    static void Unmount(std::string_view file);

    static bool Exists(std::string_view file);
    static std::optional<std::string> ReadFile(std::string_view file);
    // Where a built-in file lies, for reading it on another thread; none for one that was mounted.
    static std::optional<std::filesystem::path> DiskPath(std::string_view file);
    // The text resource "resources/<path>.txt".
    static std::optional<std::string> ReadText(std::string_view path);
    // The same text as the game was built with, whatever has been mounted over it.
    static std::optional<std::string> ReadBuiltInText(std::string_view path);

    // Empty when there is none.
    static Sprite FindSprite(std::string_view name);
    // Logs an error when there is none.
    static Sprite GetSprite(std::string_view name);

    // Null when there is none; throws ContentError for a faulty one. The pointer lasts for the run.
    static const Template* FindTemplate(std::string_view path);
    // Every template that needs no parameter.
    static std::vector<std::string> TemplatePaths();
    // Adds or replaces the templates of one file, named as it would be under "templates/", without ".xml".
    static void AddTemplates(std::string_view path, std::string xml);
};

}  // namespace engine
