// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The messages of the searches, the doctor and the statistics, as the user sees them.
namespace SearchTexts {

inline constexpr char16_t NoProject[] = u"В настоящий момент вы работаете не с проектом!";
inline constexpr char16_t NoFindText[] = u"Не указан текст для поиска!";
inline constexpr char16_t NoRoot[] = u"Ни один из корней не выбран!";
inline constexpr char16_t NoType[] = u"Требуется выбрать хотя бы один тип файла!";
inline constexpr char16_t ReplaceInProject[] = u"Изменить во всем проекте?";
inline constexpr char16_t SaveOpenFiles[] = u"Сохранить открытые файлы перед заменой?";
inline constexpr char16_t MayBeOverwritten[] = u"\n(файлы могут быть перезаписаны!)";
inline constexpr char16_t Replaced[] = u"Произведено замен: ";
inline constexpr char16_t FoundTotal[] = u"Всего найдено: ";
inline constexpr char16_t RegexError[] = u"Ошибка в регулярном выражении: %1 (позиция %2)";
inline constexpr char16_t ReplacePrompt[] = u"Заменить это находжение \"%1\"?";
inline constexpr char16_t FindingEntry[] = u"Finding \"%1\" in \"%2\"";
inline constexpr char16_t CoincidenceEntry[] = u"The coincidence is retrieved in \"%1\"";

inline constexpr char16_t ChooseCheck[] = u"Сначала выберите один из вариантов";
inline constexpr char16_t AskDate[] = u"Изменить дату файла ";
inline constexpr char16_t AskDelete[] = u"Удалить файл ";
inline constexpr char16_t NodeMissing[] = u"Указанный файл не найден в проекте!";
inline constexpr char16_t ModifiedEntry[] = u"Find modified file: ";
inline constexpr char16_t BlankEntry[] = u"Find blank file: ";
inline constexpr char16_t MissingEntry[] = u"Find non-existing file: ";
inline constexpr char16_t ErrorsFound[] = u"%1 ошибок найдено\nПродолжить?";

} // namespace SearchTexts
