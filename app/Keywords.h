// Localizable texts shared by several windows: labels, the unexpected-error dialog, button captions,
// day and month names. Each is looked up under its innermost module's name and its own.
#pragma once

#include "app/LocalizableText.h"

namespace Keywords {

// The first string is the lookup key, typed by hand. Renaming a constant leaves its key as it was,
// and a key without a translation gives the English text instead of an error, so a mistyped key
// shows only as an untranslated label. The constants hold nothing but pointers to literals, so
// they are ready before any code runs, and inline makes each one a single object however many
// sources include this header.
inline constexpr LocalizableText kSearch{"Keywords.kSearch", "Search"};
inline constexpr LocalizableText kNotAvailable{"Keywords.kNotAvailable", "Not Available"};
inline constexpr LocalizableText kDescription{"Keywords.kDescription", "Description"};
inline constexpr LocalizableText kEmail{"Keywords.kEmail", "Email"};
inline constexpr LocalizableText kGeneral{"Keywords.kGeneral", "General"};
inline constexpr LocalizableText kAdvanced{"Keywords.kAdvanced", "Advanced"};

namespace Dialog {

// The key starts with Dialog, not with Keywords.Dialog, because only the innermost namespace
// counts. Another namespace called Dialog elsewhere, holding a constant of the same name, would
// therefore share this key and its translation.
inline constexpr LocalizableText kErrorMessage{
    "Dialog.kErrorMessage",
    "Due to an unexpected error, this application might have become unstable, do you want to continue using it?"};
// This text has a key of its own, so it can be translated, or fall back to English, independently
// of the message above.
inline constexpr LocalizableText kErrorMessageDescription{"Dialog.kErrorMessageDescription",
                                                          "It is recommended to restart this application."};

namespace Buttons {

// Three namespaces deep, the same rule still gives a two-part key:
// Keywords::Dialog::Buttons::kCancel is looked up as "Buttons.kCancel".
inline constexpr LocalizableText kCancel{"Buttons.kCancel", "Cancel"};
inline constexpr LocalizableText kOK{"Buttons.kOK", "OK"};
inline constexpr LocalizableText kContinue{"Buttons.kContinue", "Continue"};

}  // namespace Buttons
}  // namespace Dialog

namespace TimesAndDates {

// The names are separate constants, not an array, so their order here has no effect, and code that
// starts from a day number must pick the constant itself.
inline constexpr LocalizableText daySunday{"TimesAndDates.daySunday", "Sunday"};
inline constexpr LocalizableText dayMonday{"TimesAndDates.dayMonday", "Monday"};
inline constexpr LocalizableText dayTuesday{"TimesAndDates.dayTuesday", "Tuesday"};
inline constexpr LocalizableText dayWednesday{"TimesAndDates.dayWednesday", "Wednesday"};
inline constexpr LocalizableText dayThursday{"TimesAndDates.dayThursday", "Thursday"};
inline constexpr LocalizableText dayFriday{"TimesAndDates.dayFriday", "Friday"};
inline constexpr LocalizableText daySaturday{"TimesAndDates.daySaturday", "Saturday"};
// Short names are texts in their own right, not cut from the long ones, so a translation can
// abbreviate in its own way.
inline constexpr LocalizableText daySundayShort{"TimesAndDates.daySundayShort", "Sun"};
inline constexpr LocalizableText dayMondayShort{"TimesAndDates.dayMondayShort", "Mon"};
inline constexpr LocalizableText dayTuesdayShort{"TimesAndDates.dayTuesdayShort", "Tue"};
inline constexpr LocalizableText dayWednesdayShort{"TimesAndDates.dayWednesdayShort", "Wed"};
inline constexpr LocalizableText dayThursdayShort{"TimesAndDates.dayThursdayShort", "Thu"};
inline constexpr LocalizableText dayFridayShort{"TimesAndDates.dayFridayShort", "Fri"};
inline constexpr LocalizableText daySaturdayShort{"TimesAndDates.daySaturdayShort", "Sat"};
inline constexpr LocalizableText monthJanuaryLong{"TimesAndDates.monthJanuaryLong", "January"};
inline constexpr LocalizableText monthFebruaryLong{"TimesAndDates.monthFebruaryLong", "February"};
inline constexpr LocalizableText monthMarchLong{"TimesAndDates.monthMarchLong", "March"};
inline constexpr LocalizableText monthAprilLong{"TimesAndDates.monthAprilLong", "April"};
// The English is the same as for monthMayShort, but the keys differ. Keep both, since another
// language may need two different words.
inline constexpr LocalizableText monthMayLong{"TimesAndDates.monthMayLong", "May"};
inline constexpr LocalizableText monthJuneLong{"TimesAndDates.monthJuneLong", "June"};
inline constexpr LocalizableText monthJulyLong{"TimesAndDates.monthJulyLong", "July"};
inline constexpr LocalizableText monthAugustLong{"TimesAndDates.monthAugustLong", "August"};
inline constexpr LocalizableText monthSeptemberLong{"TimesAndDates.monthSeptemberLong", "September"};
inline constexpr LocalizableText monthOctoberLong{"TimesAndDates.monthOctoberLong", "October"};
inline constexpr LocalizableText monthNovemberLong{"TimesAndDates.monthNovemberLong", "November"};
inline constexpr LocalizableText monthDecemberLong{"TimesAndDates.monthDecemberLong", "December"};
inline constexpr LocalizableText monthJanuaryShort{"TimesAndDates.monthJanuaryShort", "Jan"};
inline constexpr LocalizableText monthFebruaryShort{"TimesAndDates.monthFebruaryShort", "Feb"};
inline constexpr LocalizableText monthMarchShort{"TimesAndDates.monthMarchShort", "Mar"};
inline constexpr LocalizableText monthAprilShort{"TimesAndDates.monthAprilShort", "Apr"};
inline constexpr LocalizableText monthMayShort{"TimesAndDates.monthMayShort", "May"};
inline constexpr LocalizableText monthJuneShort{"TimesAndDates.monthJuneShort", "Jun"};
inline constexpr LocalizableText monthJulyShort{"TimesAndDates.monthJulyShort", "Jul"};
inline constexpr LocalizableText monthAugustShort{"TimesAndDates.monthAugustShort", "Aug"};
inline constexpr LocalizableText monthSeptemberShort{"TimesAndDates.monthSeptemberShort", "Sep"};
inline constexpr LocalizableText monthOctoberShort{"TimesAndDates.monthOctoberShort", "Oct"};
inline constexpr LocalizableText monthNovemberShort{"TimesAndDates.monthNovemberShort", "Nov"};
inline constexpr LocalizableText monthDecemberShort{"TimesAndDates.monthDecemberShort", "Dec"};
// The underscore belongs to the key too, which must stay "TimesAndDates.time_Minutes" to match
// existing translations.
inline constexpr LocalizableText time_Minutes{"TimesAndDates.time_Minutes", "Minutes"};

}  // namespace TimesAndDates
}  // namespace Keywords
