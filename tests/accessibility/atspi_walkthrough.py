"""Uses the running converter through AT-SPI alone, as a screen reader user's tools would: finds
each control by its role and accessible name, types through the EditableText interface, presses
buttons and menu items through the Action interface, reads results through Text and names, and
answers the program's boxes. Every result must also be announced: a label by a change of its name,
a text box by a change of its text.

Run with Debian's /usr/bin/python3 (pyatspi), inside the D-Bus session of the accessibility bus,
with DISPLAY set. Its first argument names a file it creates once it listens; start the program
(with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) only then, as a screen reader runs before the programs
it reads: the program learns at its start which events anyone listens to. Its second argument is
the language the program was started in, "en" (the default), "he" or "ar": the walk finds every control
by its name in that language and expects the results written in it.
"""

import sys

import pyatspi

from atspi_driver import (activate, answer, box_text, expect, expect_announced, find, has_focus,
                          key, poll, press, type_into, wait_box, wait_frame, walk)


def ltr(text):
    """A number as the right-to-left translations set it: embedded left to right between
    right-to-left marks."""
    return "\u200f\u202a" + text + "\u202c\u200f"


# What a screen reader user hears, in each language the program speaks.
TEXTS = {
    "en": {
        "temperature window": "Temprature converter",
        "temperature input": "Temperature to convert",
        "input description": "Only digits, space, point and minus are accepted",
        "celsius to fahrenheit": "Celsius to Fahrenheit",
        "convert": "Convert",
        "convert temperature description": "Converts the temperature in the chosen direction",
        "temperature result": "Converted temperature",
        "copy": "Copy to clipboard",
        "temperature menu item": "Temperature converter",
        "time menu item": "Numbers to Time converter",
        "number to time mode": "Number to Time Converter",
        "time to number mode": "Time to Number Converter",
        "currency menu item": "Currency converter",
        "exit": "Exit",
        "time window": "Number to Time Converter",
        "seconds input": "Seconds to convert",
        "seconds description": "A number of seconds, at least 1",
        "breakdown of 3661": "1 hour, 1 Minute, 1 second.",
        "no seconds": "You have to enter a value to convert",
        "ok": "OK",
        "rate prompt title": "New Currency",
        "rate prompt": "Enter new currency please",
        "currency window": "Currency Converter",
        "rate of 4.21": "Current currency: 1 $USD = 4.21 \u20aaNis",
        "amount input": "Number to convert",
        "change": "Change currency",
        "change description": "Asks for a new rate, in new shekels for one US dollar",
        "100 dollars": "Converted value: 100 $USD = 421 \u20aaNis",
    },
    "he": {
        "temperature window": "ממיר טמפרטורה",
        "temperature input": "טמפרטורה להמרה",
        "input description": "ניתן להקליד רק ספרות, רווח, נקודה וסימן מינוס",
        "celsius to fahrenheit": "מצלזיוס לפרנהייט",
        "convert": "המרה",
        "convert temperature description": "ממיר את הטמפרטורה בכיוון שנבחר",
        "temperature result": "הטמפרטורה לאחר ההמרה",
        "copy": "העתקה ללוח",
        "temperature menu item": "ממיר טמפרטורה",
        "time menu item": "ממיר שניות לזמן",
        "number to time mode": "ממיר שניות לזמן",
        "time to number mode": "ממיר זמן לשניות",
        "currency menu item": "ממיר מטבעות",
        "exit": "יציאה",
        "time window": "ממיר שניות לזמן",
        "seconds input": "שניות להמרה",
        "seconds description": "מספר שניות, לפחות 1",
        "breakdown of 3661": "שעה\u00a0אחת, דקה\u00a0אחת ושנייה\u00a0אחת.",
        "no seconds": "לא הוזן ערך להמרה",
        "ok": "אישור",
        "rate prompt title": "שער מטבע חדש",
        "rate prompt": "נא להזין שער מטבע חדש (שקלים חדשים לדולר אחד):",
        "currency window": "ממיר מטבעות",
        "rate of 4.21": "השער הנוכחי: " + ltr("1") + "\u00a0$ = " + ltr("4.21")
                        + "\u00a0\u20aa",
        "amount input": "סכום להמרה",
        "change": "שינוי שער המטבע",
        "change description": "מבקש שער חדש: כמה שקלים חדשים שווה דולר אמריקאי אחד",
        "100 dollars": "תוצאת ההמרה: " + ltr("100") + "\u00a0$ = " + ltr("421")
                       + "\u00a0\u20aa",
    },
    "ar": {
        "temperature window": "محوّل درجات الحرارة",
        "temperature input": "درجة الحرارة المراد تحويلها",
        "input description": "لا تُقبل إلا الأرقام 0–9 والمسافة والنقطة وإشارة السالب",
        "celsius to fahrenheit": "من سلسيوس إلى فهرنهايت",
        "convert": "تحويل",
        "convert temperature description": "يحوّل درجة الحرارة في الاتجاه المختار",
        "temperature result": "درجة الحرارة بعد التحويل",
        "copy": "نسخ إلى الحافظة",
        "temperature menu item": "محوّل درجات الحرارة",
        "time menu item": "محوّل العدد إلى وقت",
        "number to time mode": "محوّل العدد إلى وقت",
        "time to number mode": "محوّل الوقت إلى عدد",
        "currency menu item": "محوّل العملات",
        "exit": "خروج",
        "time window": "محوّل العدد إلى وقت",
        "seconds input": "الثواني المراد تحويلها",
        "seconds description": "عدد الثواني، 1 على الأقل",
        "breakdown of 3661": "ساعة\u00a0واحدة ودقيقة\u00a0واحدة وثانية\u00a0واحدة.",
        "no seconds": "لم تُدخَل قيمة لتحويلها",
        "ok": "موافق",
        "rate prompt title": "سعر صرف جديد",
        "rate prompt": "يُرجى إدخال سعر صرف جديد",
        "currency window": "محوّل العملات",
        "rate of 4.21": "سعر الصرف الحالي: " + ltr("1") + "\u00a0$ = " + ltr("4.21")
                        + "\u00a0\u20aa",
        "amount input": "المبلغ المراد تحويله",
        "change": "تغيير سعر الصرف",
        "change description": "يطلب سعر صرف جديدًا: كم شيكلًا جديدًا يساوي الدولار الأمريكي الواحد",
        "100 dollars": "نتيجة التحويل: " + ltr("100") + "\u00a0$ = " + ltr("421")
                       + "\u00a0\u20aa",
    },
}

# The texts of the language the walk runs in; English until use_language says otherwise.
T = dict(TEXTS["en"])


def use_language(language):
    T.clear()
    T.update(TEXTS[language])


# The walk


def temperature():
    """Converts 100 degrees Celsius to Fahrenheit in the window the program starts with. Returns
    the window."""
    frame = wait_frame(T["temperature window"])
    value = find(frame, pyatspi.ROLE_TEXT, T["temperature input"])
    poll("the focus in the temperature input", lambda: has_focus(value))
    expect("the input's description", value.description, T["input description"])
    type_into(value, "100")
    direction = find(frame, pyatspi.ROLE_RADIO_BUTTON, T["celsius to fahrenheit"])
    press(direction)
    poll("Celsius to Fahrenheit to be selected",
         lambda: direction.getState().contains(pyatspi.STATE_CHECKED))
    convert = find(frame, pyatspi.ROLE_PUSH_BUTTON, T["convert"])
    expect("Convert's description", convert.description, T["convert temperature description"])
    press(convert)
    result = find(frame, pyatspi.ROLE_TEXT, T["temperature result"])
    poll("the result 212", lambda: box_text(result) == "212")
    expect_announced("the result 212", "object:text-changed:insert", pyatspi.ROLE_TEXT,
                     T["temperature result"], "212")
    return frame


def time_breakdown():
    """Opens the time window from the temperature window's View menu and breaks 3661 seconds
    down. Returns the window and its input."""
    press(find(wait_frame(T["temperature window"]), pyatspi.ROLE_MENU_ITEM, T["time menu item"]))
    frame = wait_frame(T["time window"])
    seconds = find(frame, pyatspi.ROLE_TEXT, T["seconds input"])
    poll("the focus in the seconds input", lambda: has_focus(seconds))
    expect("the seconds input's description", seconds.description, T["seconds description"])

    type_into(seconds, "3661")
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, T["convert"]))
    find(frame, pyatspi.ROLE_LABEL, T["breakdown of 3661"])
    expect_announced("the breakdown", "object:property-change:accessible-name",
                     pyatspi.ROLE_LABEL, T["breakdown of 3661"])
    return frame, seconds


def time_window():
    frame, seconds = time_breakdown()
    # A screen reader hears the mark on the window's own View item and on the mode in force
    # alone. (Qt's bridge does not tell whether an item is checkable.)
    for name, marked in ((T["temperature menu item"], False), (T["time menu item"], True),
                         (T["currency menu item"], False), (T["number to time mode"], True),
                         (T["time to number mode"], False)):
        item = find(frame, pyatspi.ROLE_MENU_ITEM, name)
        expect("the mark of the item '%s'" % name,
               item.getState().contains(pyatspi.STATE_CHECKED), marked)
    type_into(seconds, "")
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, T["convert"]))
    answer(wait_box(T["time window"], T["no seconds"]), T["ok"])
    activate(T["time window"])
    poll("the focus back in the seconds input", lambda: has_focus(seconds))
    find(frame, pyatspi.ROLE_LABEL, T["breakdown of 3661"])  # the earlier result stays


def currency_conversion():
    """Answers the rate prompt that the currency window opens with, the first time, and converts
    100 dollars at that rate. Returns the window."""
    prompt = wait_box(T["rate prompt title"], T["rate prompt"])
    type_into(find(prompt, pyatspi.ROLE_TEXT, T["rate prompt"]), "4.21")
    answer(prompt, T["ok"])

    frame = wait_frame(T["currency window"])
    find(frame, pyatspi.ROLE_LABEL, T["rate of 4.21"])
    amount = find(frame, pyatspi.ROLE_TEXT, T["amount input"])
    poll("the focus in the amount input", lambda: has_focus(amount))
    expect("Change's description", find(frame, pyatspi.ROLE_PUSH_BUTTON, T["change"]).description,
           T["change description"])
    type_into(amount, "100")
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, T["convert"]))
    sentence = T["100 dollars"]
    find(frame, pyatspi.ROLE_LABEL, sentence)
    expect_announced("the converted value", "object:property-change:accessible-name",
                     pyatspi.ROLE_LABEL, sentence)
    return frame


def currency():
    # The menu item would wait for the rate prompt that the switch opens: the shortcut does not.
    key(T["time window"], "ctrl+F3")
    currency_conversion()


if __name__ == "__main__":
    use_language(sys.argv[2] if len(sys.argv) > 2 else "en")
    sys.exit(walk(sys.argv[1], (("temperature window", temperature), ("time window", time_window),
                                ("currency window", currency))))
