#pragma once

// How a run shows its procedure: every row at once, one row per step, or as
// an exercise in which the student fills in each next row.
enum class NacinIspisa { Ceo, Koraci, Vezba };
