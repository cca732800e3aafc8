/*
 * Copies four source folders into the output with their subfolders, giving tables and levels the
 * extension .txt.
 */
#include "stages.h"

namespace bake {
namespace {

/// An empty extension keeps the file's own.
void CopyFolder(Context& context, const char* from, const fs::path& to, std::string_view extension = {}) {
    const fs::path folder = context.source / from;
    for (const fs::path& file : ListFiles(folder)) {
        // So "tables/a/b.csv" becomes "resources/a/b.txt".
        fs::path name = to / file.lexically_relative(folder);
        if (!extension.empty()) name.replace_extension(extension);
        // A file that cannot be copied is reported, and the rest still follow.
        context.problems.Guard({file}, [&] { context.output.Write(name, ReadFile(file)); });
    }
}

}  // namespace

void CopyResources(Context& context) {
    CopyFolder(context, "tables", "resources", ".txt");
    CopyFolder(context, "Levels", "resources/Levels", ".txt");
    CopyFolder(context, "templates", "templates");
    CopyFolder(context, "rigs", "rigs");
}

}  // namespace bake
