#include "home/cats/cat_tables.h"

namespace home::tables {

void CheckCatLevels(const framework::RowCheck& row) {
    for (const int cat : row.Keys({"CatData", "CatId"})) {
        const std::string experience = fmt::format("Cat_{}", cat), bonus = experience + "_Buff";
        // The first level takes no experience; the later targets are divided by.
        row.Apply({.name = experience, .least = row.Position() == 0 ? 0 : 1, .most = economy::MostInAPack});
        row.Apply({.name = bonus, .kind = Kind::Number, .least = 0, .most = 100});
    }
}

}  // namespace home::tables
