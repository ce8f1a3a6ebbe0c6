#pragma once

/// The languages that the game tells apart, by the numbers that settings files use for them.
enum class SystemLanguage { Chinese = 6, English = 10, ChineseSimplified = 40, ChineseTraditional = 41 };
