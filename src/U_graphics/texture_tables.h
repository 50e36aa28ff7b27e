#pragma once
// The watercolour and impasto texture tables, filled once when the parameters window is first
// activated (or by the first style that reads them) and read by the painting styles.

#include "artwork.h"
#include "effect_host.h"
#include "engine_tables.h"

namespace ink {

// Stores the red value of every pixel of the watercolour and then the impasto texture into
// the tables (column by column, 769 entries per column; entries beyond the picture stay 0) and
// each picture's mean red, the sum of its red values div 786432. Pending messages run after
// every row.
void LoadTextureTables(const Artwork& art, EngineTables& tables, EffectHost& host);

// The tables as above, filled without message runs when nothing has filled them yet (a run that
// never showed the parameters window); the styles that read them call this first.
void EnsureTextureTables(const Artwork& art, EngineTables& tables);

}  // namespace ink
