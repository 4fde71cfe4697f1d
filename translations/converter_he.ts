<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>AboutText</name>
    <message>
        <source>About Converter</source>
        <translation>אודות ממיר</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>תוכנה חופשית ברישיון MIT.</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>קוד המקור: ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>Issue tracker: %1</source>
        <translation>דיווח על תקלות: ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>Converter %1</source>
        <extracomment>The program&apos;s name and %1 its version, as &quot;Converter 1.0.0&quot;.</extracomment>
        <translation>ממיר ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>Converts temperatures, times and currencies.</source>
        <translation>ממיר טמפרטורות, זמנים ומטבעות.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Environment:</source>
        <translation>משתני סביבה:</translation>
    </message>
    <message>
        <source>The language of the windows: the first of these that is set decides, Hebrew, Arabic or Russian where it asks for one of them, English otherwise.</source>
        <translation>שפת החלונות נקבעת לפי המשתנה הראשון מביניהם שמוגדר: עברית, ערבית או רוסית אם הוא מציין אחת מהן, ואחרת אנגלית.</translation>
    </message>
    <message>
        <source>Converts temperatures, times and currencies, in three windows switched from the View menu.</source>
        <translation>ממיר טמפרטורות, זמנים ומטבעות, בשלושה חלונות שעוברים ביניהם מהתפריט &quot;תצוגה&quot;.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>הצגת העזרה הזאת וסיום.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>הצגת גרסת התוכנה וסיום.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>שימוש: ‏‪%1‬‏ [אפשרויות]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>אפשרויות:</translation>
    </message>
    <message>
        <source>The options of every Qt program, taken as Qt takes them.</source>
        <translation>האפשרויות של כל תוכנית Qt, כפי ש־Qt מקבלת אותן.</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>אפשרות לא מוכרת: ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>לאפשרות ‏‪%1‬‏ חסר ערך</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>ארגומנט לא צפוי: ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>the answer could not be written: %1</source>
        <translation>לא ניתן היה לכתוב את התשובה: ‏‪%1‬‏</translation>
    </message>
</context>
<context>
    <name>CurrencyNames</name>
    <message>
        <source>US dollar (USD)</source>
        <translation>דולר אמריקאי (USD)</translation>
    </message>
    <message>
        <source>$USD</source>
        <translation>$</translation>
    </message>
    <message>
        <source>Euro (EUR)</source>
        <translation>אירו (EUR)</translation>
    </message>
    <message>
        <source>€EUR</source>
        <translation>€</translation>
    </message>
    <message>
        <source>Pound sterling (GBP)</source>
        <translation>לירה שטרלינג (GBP)</translation>
    </message>
    <message>
        <source>£GBP</source>
        <translation>£</translation>
    </message>
    <message>
        <source>Japanese yen (JPY)</source>
        <translation>ין יפני (JPY)</translation>
    </message>
    <message>
        <source>¥JPY</source>
        <translation>¥</translation>
    </message>
    <message>
        <source>Swiss franc (CHF)</source>
        <translation>פרנק שווייצרי (CHF)</translation>
    </message>
    <message>
        <source>CHF</source>
        <translation>‏‪CHF‬‏</translation>
    </message>
    <message>
        <source>Australian dollar (AUD)</source>
        <translation>דולר אוסטרלי (AUD)</translation>
    </message>
    <message>
        <source>$AUD</source>
        <translation>‏‪AUD‬‏</translation>
    </message>
    <message>
        <source>Canadian dollar (CAD)</source>
        <translation>דולר קנדי (CAD)</translation>
    </message>
    <message>
        <source>$CAD</source>
        <translation>‏‪CAD‬‏</translation>
    </message>
    <message>
        <source>Danish krone (DKK)</source>
        <translation>כתר דני (DKK)</translation>
    </message>
    <message>
        <source>DKK</source>
        <translation>‏‪DKK‬‏</translation>
    </message>
    <message>
        <source>Norwegian krone (NOK)</source>
        <translation>כתר נורווגי (NOK)</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>‏‪NOK‬‏</translation>
    </message>
    <message>
        <source>Swedish krona (SEK)</source>
        <translation>כתר שוודי (SEK)</translation>
    </message>
    <message>
        <source>SEK</source>
        <translation>‏‪SEK‬‏</translation>
    </message>
    <message>
        <source>South African rand (ZAR)</source>
        <translation>ראנד דרום אפריקאי (ZAR)</translation>
    </message>
    <message>
        <source>ZAR</source>
        <translation>‏‪ZAR‬‏</translation>
    </message>
    <message>
        <source>Jordanian dinar (JOD)</source>
        <translation>דינר ירדני (JOD)</translation>
    </message>
    <message>
        <source>JOD</source>
        <translation>‏‪JOD‬‏</translation>
    </message>
    <message>
        <source>Egyptian pound (EGP)</source>
        <translation>לירה מצרית (EGP)</translation>
    </message>
    <message>
        <source>EGP</source>
        <translation>‏‪EGP‬‏</translation>
    </message>
    <message>
        <source>Lebanese pound (LBP)</source>
        <translation>לירה לבנונית (LBP)</translation>
    </message>
    <message>
        <source>LBP</source>
        <translation>‏‪LBP‬‏</translation>
    </message>
    <message>
        <source>in new shekels for one US dollar</source>
        <translation>בשקלים חדשים לדולר אמריקאי אחד</translation>
    </message>
    <message>
        <source>in new shekels for one euro</source>
        <translation>בשקלים חדשים לאירו אחד</translation>
    </message>
    <message>
        <source>in new shekels for one pound sterling</source>
        <translation>בשקלים חדשים ללירה שטרלינג אחת</translation>
    </message>
    <message>
        <source>in new shekels for one Japanese yen</source>
        <translation>בשקלים חדשים לין יפני אחד</translation>
    </message>
    <message>
        <source>in new shekels for one Swiss franc</source>
        <translation>בשקלים חדשים לפרנק שווייצרי אחד</translation>
    </message>
    <message>
        <source>in new shekels for one Australian dollar</source>
        <translation>בשקלים חדשים לדולר אוסטרלי אחד</translation>
    </message>
    <message>
        <source>in new shekels for one Canadian dollar</source>
        <translation>בשקלים חדשים לדולר קנדי אחד</translation>
    </message>
    <message>
        <source>in new shekels for one Danish krone</source>
        <translation>בשקלים חדשים לכתר דני אחד</translation>
    </message>
    <message>
        <source>in new shekels for one Norwegian krone</source>
        <translation>בשקלים חדשים לכתר נורווגי אחד</translation>
    </message>
    <message>
        <source>in new shekels for one Swedish krona</source>
        <translation>בשקלים חדשים לכתר שוודי אחד</translation>
    </message>
    <message>
        <source>in new shekels for one South African rand</source>
        <translation>בשקלים חדשים לראנד דרום אפריקאי אחד</translation>
    </message>
    <message>
        <source>in new shekels for one Jordanian dinar</source>
        <translation>בשקלים חדשים לדינר ירדני אחד</translation>
    </message>
    <message>
        <source>in new shekels for one Egyptian pound</source>
        <translation>בשקלים חדשים ללירה מצרית אחת</translation>
    </message>
    <message>
        <source>in new shekels for one Lebanese pound</source>
        <translation>בשקלים חדשים ללירה לבנונית אחת</translation>
    </message>
</context>
<context>
    <name>CurrencyText</name>
    <message>
        <source>1,000</source>
        <extracomment>A thousand as the converted amounts write it, for the mark between each group of three digits: &quot;1,000&quot;, or &quot;1 000&quot; with a no-break space where a comma is the decimal mark. No direction marks. &apos;.&apos; is the decimal point in every language, so the mark is never &apos;.&apos;.</extracomment>
        <translation>1,000</translation>
    </message>
    <message>
        <source>Current currency: 1 %2 = %1 ₪Nis</source>
        <extracomment>%1 is the number of new shekels that one unit of the currency buys; %2 the currency as a sentence writes it after an amount (&quot;$USD&quot;, &quot;€EUR&quot;).</extracomment>
        <translation>השער הנוכחי: ‏‪1‬‏&#xa0;%2 = ‏‪%1‬‏&#xa0;₪</translation>
    </message>
    <message>
        <source>Current currency: no rate of %1 yet</source>
        <extracomment>%1 is the currency as a sentence writes it after an amount (&quot;€EUR&quot;).</extracomment>
        <translation>השער הנוכחי: אין עדיין שער ל־%1</translation>
    </message>
    <message>
        <source>Converted value: %1 %3 = %2 ₪Nis</source>
        <extracomment>%1 is the amount of the currency as typed, %2 the new shekels it comes to, %3 the currency as a sentence writes it after an amount (&quot;$USD&quot;, &quot;€EUR&quot;).</extracomment>
        <translation>תוצאת ההמרה: ‏‪%1‬‏&#xa0;%3 = ‏‪%2‬‏&#xa0;₪</translation>
    </message>
    <message>
        <source>Converted value: %1 Nis = %2 %3</source>
        <extracomment>%1 is the amount of new shekels as typed, %2 the amount of the currency it comes to, %3 the currency as a sentence writes it after an amount (&quot;$USD&quot;, &quot;€EUR&quot;).</extracomment>
        <translation>תוצאת ההמרה: ‏‪%1‬‏&#xa0;₪ = ‏‪%2‬‏&#xa0;%3</translation>
    </message>
</context>
<context>
    <name>DayField</name>
    <message>
        <source>Calendar</source>
        <translation>לוח שנה</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <extracomment>The button that accepts a box or a prompt.</extracomment>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that closes a prompt or a dialog without doing anything.</extracomment>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Error!</source>
        <translation>שגיאה!</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>C° to F°</source>
        <translation>‏‪°C‬‏ ל־‏‪°F‬‏</translation>
    </message>
    <message>
        <source>Celsius to Fahrenheit</source>
        <translation>מצלזיוס לפרנהייט</translation>
    </message>
    <message>
        <source>F° to C°</source>
        <translation>‏‪°F‬‏ ל־‏‪°C‬‏</translation>
    </message>
    <message>
        <source>Fahrenheit to Celsius</source>
        <translation>מפרנהייט לצלזיוס</translation>
    </message>
    <message>
        <source>C° to K°</source>
        <translation>‏‪°C‬‏ ל־‏‪K‬‏</translation>
    </message>
    <message>
        <source>Celsius to Kelvin</source>
        <translation>מצלזיוס לקלווין</translation>
    </message>
    <message>
        <source>K° to C°</source>
        <translation>‏‪K‬‏ ל־‏‪°C‬‏</translation>
    </message>
    <message>
        <source>Kelvin to Celsius</source>
        <translation>מקלווין לצלזיוס</translation>
    </message>
    <message>
        <source>F° to K°</source>
        <translation>‏‪°F‬‏ ל־‏‪K‬‏</translation>
    </message>
    <message>
        <source>Fahrenheit to Kelvin</source>
        <translation>מפרנהייט לקלווין</translation>
    </message>
    <message>
        <source>K° to F°</source>
        <translation>‏‪K‬‏ ל־‏‪°F‬‏</translation>
    </message>
    <message>
        <source>Kelvin to Fahrenheit</source>
        <translation>מקלווין לפרנהייט</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>המרה</translation>
    </message>
    <message>
        <source>Converts the temperature in the chosen direction</source>
        <translation>ממיר את הטמפרטורה בכיוון שנבחר</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>העתקה ללוח</translation>
    </message>
    <message>
        <source>Copies the converted temperature</source>
        <translation>מעתיק את הטמפרטורה שהומרה</translation>
    </message>
    <message>
        <source>Temperature to convert</source>
        <translation>טמפרטורה להמרה</translation>
    </message>
    <message>
        <source>Converted temperature</source>
        <translation>הטמפרטורה לאחר ההמרה</translation>
    </message>
    <message>
        <source>Result of the last conversion, to two decimal places; read-only</source>
        <translation>תוצאת ההמרה האחרונה, מעוגלת לשתי ספרות אחרי הנקודה; לקריאה בלבד</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The error&apos;s number and its description, as &quot;6: Overflow&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>A month is 4 weeks and a year is 12 such months (336 days).</source>
        <translation>חודש הוא 4 שבועות ושנה היא 12 חודשים כאלה (336 ימים).</translation>
    </message>
    <message>
        <source>Number here:</source>
        <translation>מספר שניות:</translation>
    </message>
    <message>
        <source>Seconds to convert</source>
        <translation>שניות להמרה</translation>
    </message>
    <message>
        <source>A number of seconds, at least 1</source>
        <translation>מספר שניות, לפחות 1</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>המרה</translation>
    </message>
    <message>
        <source>Breaks the seconds down into years, months, weeks, days, hours, minutes and seconds</source>
        <translation>מפרק את השניות לשנים, חודשים, שבועות, ימים, שעות, דקות ושניות</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>העתקה ללוח</translation>
    </message>
    <message>
        <source>Copies the breakdown, once there is one</source>
        <translation>מעתיק את הפירוק (לאחר ההמרה)</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <extracomment>The name of the amount box beside a unit, as &quot;Years amount&quot;.</extracomment>
        <translation>מספר %1</translation>
    </message>
    <message>
        <source>Number of %1, 1 to %2</source>
        <extracomment>%1 is the unit (&quot;years&quot;), %2 the largest amount.</extracomment>
        <translation>מספר ה%1: מ־1 עד %2</translation>
    </message>
    <message>
        <source>Adds the ticked amounts up into seconds</source>
        <translation>מחשב את סך הכמויות המסומנות בשניות</translation>
    </message>
    <message>
        <source>Copies the total, once there is one</source>
        <translation>מעתיק את הסכום (לאחר ההמרה)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;אפשרויות</translation>
    </message>
    <message>
        <source>&amp;Number to Time Converter</source>
        <translation>ממיר &amp;שניות לזמן</translation>
    </message>
    <message>
        <source>&amp;Time to Number Converter</source>
        <translation>ממיר &amp;זמן לשניות</translation>
    </message>
    <message>
        <source>Time to Numbers Converter</source>
        <translation>ממיר זמן לשניות</translation>
    </message>
    <message>
        <source>Number to Time Converter</source>
        <translation>ממיר שניות לזמן</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>$USD to ₪Nis</source>
        <translation>דולר ($) לשקל (₪)</translation>
    </message>
    <message>
        <source>₪Nis to $USD</source>
        <translation>שקל (₪) לדולר ($)</translation>
    </message>
    <message>
        <source>US dollars to new shekels</source>
        <translation>מדולר אמריקאי לשקל חדש</translation>
    </message>
    <message>
        <source>New shekels to US dollars</source>
        <translation>משקל חדש לדולר אמריקאי</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>שינוי</translation>
    </message>
    <message>
        <source>Change currency</source>
        <translation>שינוי שער המטבע</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one US dollar</source>
        <translation>מבקש שער חדש: כמה שקלים חדשים שווה דולר אמריקאי אחד</translation>
    </message>
    <message>
        <source>Number to convert:</source>
        <translation>סכום להמרה:</translation>
    </message>
    <message>
        <source>Number to convert</source>
        <translation>סכום להמרה</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>המרה</translation>
    </message>
    <message>
        <source>Converted value:</source>
        <translation>תוצאת ההמרה:</translation>
    </message>
    <message>
        <source>You must enter a value to convert</source>
        <translation>יש להזין סכום להמרה.</translation>
    </message>
    <message>
        <source>The currency rate is 0: set a rate with Change first.</source>
        <translation>שער המטבע הוא 0: יש לקבוע קודם שער בלחצן &quot;שינוי&quot;.</translation>
    </message>
    <message>
        <source>The value is too large to convert.</source>
        <translation>הסכום גדול מכדי להמיר אותו.</translation>
    </message>
    <message>
        <source>Fetches today&apos;s reference rate from the European Central Bank</source>
        <translation>מביא את שער הייחוס של היום מהבנק המרכזי האירופי</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;אפשרויות</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Rate</source>
        <translation>שער &amp;היום</translation>
    </message>
    <message>
        <source>Today&apos;s Rate</source>
        <translation>שער היום</translation>
    </message>
    <message>
        <source>Today&apos;s rate</source>
        <translation>שער היום</translation>
    </message>
    <message>
        <source>Rate &amp;Source</source>
        <translation>&amp;מקור השער</translation>
    </message>
    <message>
        <source>&amp;Bank of Israel (representative rate)</source>
        <translation>&amp;בנק ישראל (שער יציג)</translation>
    </message>
    <message>
        <source>&amp;European Central Bank (reference rate)</source>
        <translation>הבנק ה&amp;מרכזי האירופי (שער ייחוס)</translation>
    </message>
    <message>
        <source>Fetches today&apos;s representative rate from the Bank of Israel</source>
        <translation>מביא את השער היציג של היום מבנק ישראל</translation>
    </message>
    <message>
        <source>Rate &amp;History…</source>
        <translation>היסטוריית &amp;שערים…</translation>
    </message>
    <message>
        <source>Shows the rates of the last 90 days and takes the rate of any day</source>
        <translation>מציג את השערים של 90 הימים האחרונים ומאפשר לבחור את השער של יום כלשהו</translation>
    </message>
    <message>
        <source>€EUR to ₪Nis</source>
        <translation>אירו (€) לשקל (₪)</translation>
    </message>
    <message>
        <source>₪Nis to €EUR</source>
        <translation>שקל (₪) לאירו (€)</translation>
    </message>
    <message>
        <source>Euros to new shekels</source>
        <translation>מאירו לשקל חדש</translation>
    </message>
    <message>
        <source>New shekels to euros</source>
        <translation>משקל חדש לאירו</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one euro</source>
        <translation>מבקש שער חדש: כמה שקלים חדשים שווה אירו אחד</translation>
    </message>
    <message>
        <source>£GBP to ₪Nis</source>
        <translation>ליש״ט לשקל (₪)</translation>
    </message>
    <message>
        <source>₪Nis to £GBP</source>
        <translation>שקל (₪) לליש״ט</translation>
    </message>
    <message>
        <source>Pounds sterling to new shekels</source>
        <translation>מלירה שטרלינג לשקל חדש</translation>
    </message>
    <message>
        <source>New shekels to pounds sterling</source>
        <translation>משקל חדש ללירה שטרלינג</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one pound sterling</source>
        <translation>מבקש שער חדש: כמה שקלים חדשים שווה לירה שטרלינג אחת</translation>
    </message>
    <message>
        <source>¥JPY to ₪Nis</source>
        <translation>ין (¥) לשקל (₪)</translation>
    </message>
    <message>
        <source>₪Nis to ¥JPY</source>
        <translation>שקל (₪) לין (¥)</translation>
    </message>
    <message>
        <source>Japanese yen to new shekels</source>
        <translation>מין יפני לשקל חדש</translation>
    </message>
    <message>
        <source>New shekels to Japanese yen</source>
        <translation>משקל חדש לין יפני</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Japanese yen</source>
        <translation>מבקש שער חדש: כמה שקלים חדשים שווה ין יפני אחד</translation>
    </message>
    <message>
        <source>CHF to ₪Nis</source>
        <translation>‏‪CHF‬‏ לשקל (₪)</translation>
    </message>
    <message>
        <source>₪Nis to CHF</source>
        <translation>שקל (₪) ל־‏‪CHF‬‏</translation>
    </message>
    <message>
        <source>Swiss francs to new shekels</source>
        <translation>מפרנק שווייצרי לשקל חדש</translation>
    </message>
    <message>
        <source>New shekels to Swiss francs</source>
        <translation>משקל חדש לפרנק שווייצרי</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Swiss franc</source>
        <translation>מבקש שער חדש: כמה שקלים חדשים שווה פרנק שווייצרי אחד</translation>
    </message>
    <message>
        <source>$AUD to ₪Nis</source>
        <translation>‏‪AUD‬‏ לשקל (₪)</translation>
    </message>
    <message>
        <source>₪Nis to $AUD</source>
        <translation>שקל (₪) ל־‏‪AUD‬‏</translation>
    </message>
    <message>
        <source>Australian dollars to new shekels</source>
        <translation>מדולר אוסטרלי לשקל חדש</translation>
    </message>
    <message>
        <source>New shekels to Australian dollars</source>
        <translation>משקל חדש לדולר אוסטרלי</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Australian dollar</source>
        <translation>מבקש שער חדש: כמה שקלים חדשים שווה דולר אוסטרלי אחד</translation>
    </message>
    <message>
        <source>$CAD to ₪Nis</source>
        <translation>‏‪CAD‬‏ לשקל (₪)</translation>
    </message>
    <message>
        <source>₪Nis to $CAD</source>
        <translation>שקל (₪) ל־‏‪CAD‬‏</translation>
    </message>
    <message>
        <source>Canadian dollars to new shekels</source>
        <translation>מדולר קנדי לשקל חדש</translation>
    </message>
    <message>
        <source>New shekels to Canadian dollars</source>
        <translation>משקל חדש לדולר קנדי</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Canadian dollar</source>
        <translation>מבקש שער חדש: כמה שקלים חדשים שווה דולר קנדי אחד</translation>
    </message>
    <message>
        <source>DKK to ₪Nis</source>
        <translation>‏‪DKK‬‏ לשקל (₪)</translation>
    </message>
    <message>
        <source>₪Nis to DKK</source>
        <translation>שקל (₪) ל־‏‪DKK‬‏</translation>
    </message>
    <message>
        <source>Danish kroner to new shekels</source>
        <translation>מכתר דני לשקל חדש</translation>
    </message>
    <message>
        <source>New shekels to Danish kroner</source>
        <translation>משקל חדש לכתר דני</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Danish krone</source>
        <translation>מבקש שער חדש: כמה שקלים חדשים שווה כתר דני אחד</translation>
    </message>
    <message>
        <source>NOK to ₪Nis</source>
        <translation>‏‪NOK‬‏ לשקל (₪)</translation>
    </message>
    <message>
        <source>₪Nis to NOK</source>
        <translation>שקל (₪) ל־‏‪NOK‬‏</translation>
    </message>
    <message>
        <source>Norwegian kroner to new shekels</source>
        <translation>מכתר נורווגי לשקל חדש</translation>
    </message>
    <message>
        <source>New shekels to Norwegian kroner</source>
        <translation>משקל חדש לכתר נורווגי</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Norwegian krone</source>
        <translation>מבקש שער חדש: כמה שקלים חדשים שווה כתר נורווגי אחד</translation>
    </message>
    <message>
        <source>SEK to ₪Nis</source>
        <translation>‏‪SEK‬‏ לשקל (₪)</translation>
    </message>
    <message>
        <source>₪Nis to SEK</source>
        <translation>שקל (₪) ל־‏‪SEK‬‏</translation>
    </message>
    <message>
        <source>Swedish kronor to new shekels</source>
        <translation>מכתר שוודי לשקל חדש</translation>
    </message>
    <message>
        <source>New shekels to Swedish kronor</source>
        <translation>משקל חדש לכתר שוודי</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Swedish krona</source>
        <translation>מבקש שער חדש: כמה שקלים חדשים שווה כתר שוודי אחד</translation>
    </message>
    <message>
        <source>ZAR to ₪Nis</source>
        <translation>‏‪ZAR‬‏ לשקל (₪)</translation>
    </message>
    <message>
        <source>₪Nis to ZAR</source>
        <translation>שקל (₪) ל־‏‪ZAR‬‏</translation>
    </message>
    <message>
        <source>South African rand to new shekels</source>
        <translation>מראנד דרום אפריקאי לשקל חדש</translation>
    </message>
    <message>
        <source>New shekels to South African rand</source>
        <translation>משקל חדש לראנד דרום אפריקאי</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one South African rand</source>
        <translation>מבקש שער חדש: כמה שקלים חדשים שווה ראנד דרום אפריקאי אחד</translation>
    </message>
    <message>
        <source>JOD to ₪Nis</source>
        <translation>‏‪JOD‬‏ לשקל (₪)</translation>
    </message>
    <message>
        <source>₪Nis to JOD</source>
        <translation>שקל (₪) ל־‏‪JOD‬‏</translation>
    </message>
    <message>
        <source>Jordanian dinars to new shekels</source>
        <translation>מדינר ירדני לשקל חדש</translation>
    </message>
    <message>
        <source>New shekels to Jordanian dinars</source>
        <translation>משקל חדש לדינר ירדני</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Jordanian dinar</source>
        <translation>מבקש שער חדש: כמה שקלים חדשים שווה דינר ירדני אחד</translation>
    </message>
    <message>
        <source>EGP to ₪Nis</source>
        <translation>‏‪EGP‬‏ לשקל (₪)</translation>
    </message>
    <message>
        <source>₪Nis to EGP</source>
        <translation>שקל (₪) ל־‏‪EGP‬‏</translation>
    </message>
    <message>
        <source>Egyptian pounds to new shekels</source>
        <translation>מלירה מצרית לשקל חדש</translation>
    </message>
    <message>
        <source>New shekels to Egyptian pounds</source>
        <translation>משקל חדש ללירה מצרית</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Egyptian pound</source>
        <translation>מבקש שער חדש: כמה שקלים חדשים שווה לירה מצרית אחת</translation>
    </message>
    <message>
        <source>LBP to ₪Nis</source>
        <translation>‏‪LBP‬‏ לשקל (₪)</translation>
    </message>
    <message>
        <source>₪Nis to LBP</source>
        <translation>שקל (₪) ל־‏‪LBP‬‏</translation>
    </message>
    <message>
        <source>Lebanese pounds to new shekels</source>
        <translation>מלירה לבנונית לשקל חדש</translation>
    </message>
    <message>
        <source>New shekels to Lebanese pounds</source>
        <translation>משקל חדש ללירה לבנונית</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Lebanese pound</source>
        <translation>מבקש שער חדש: כמה שקלים חדשים שווה לירה לבנונית אחת</translation>
    </message>
    <message>
        <source>&amp;Currency</source>
        <translation>מ&amp;טבע</translation>
    </message>
    <message>
        <source>There is no rate of %1 yet: set one with Change or Today&apos;s Rate first.</source>
        <extracomment>%1 is the currency as a sentence writes it after an amount (&quot;€EUR&quot;).</extracomment>
        <translation>אין עדיין שער ל־%1: יש לקבוע קודם שער בלחצן &quot;שינוי&quot; או &quot;שער היום&quot;.</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Every window</source>
        <translation>בכל חלון</translation>
    </message>
    <message>
        <source>Open the first menu</source>
        <translation>פתיחת התפריט הראשון</translation>
    </message>
    <message>
        <source>Previous or next published day</source>
        <translation>היום הקודם או הבא שפורסם בו שער</translation>
    </message>
    <message>
        <source>First or last published day</source>
        <translation>היום הראשון או האחרון שפורסם בו שער</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>A week back or forward</source>
        <translation>שבוע אחורה או קדימה</translation>
    </message>
    <message>
        <source>The Day field&apos;s calendar</source>
        <translation>לוח השנה של שדה התאריך</translation>
    </message>
</context>
<context>
    <name>NumericError</name>
    <message>
        <source>Overflow</source>
        <translation>גלישה נומרית</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>חלוקה באפס</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>אי־התאמה בסוג הנתונים</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RateFetch</name>
    <message>
        <source>Today&apos;s rate could not be fetched: there is no connection to %1.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: אין חיבור לשרת ‏‪%1‬‏.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer was not a rate file.</source>
        <translation>לא ניתן היה להביא את שער היום: התשובה לא הייתה קובץ שערים.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the server answered with status %1.</source>
        <extracomment>%1 is the HTTP status, as 404.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: השרת השיב בקוד מצב ‏‪%1‬‏.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the address %1 is not one the program uses, as it is neither https nor on this computer.</source>
        <extracomment>%1 is the address as it was given.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: התוכנית אינה משתמשת בכתובת ‏‪%1‬‏, כי זו אינה כתובת https ואינה כתובת במחשב זה.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the address %1 is not one the program uses, as it is neither https nor on this computer.</source>
        <extracomment>%1 is the address as it was given.</extracomment>
        <translation>לא ניתן היה להביא את השערים: התוכנית אינה משתמשת בכתובת ‏‪%1‬‏, כי זו אינה כתובת https ואינה כתובת במחשב זה.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: there is no connection to %1.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>לא ניתן היה להביא את השערים: אין חיבור לשרת ‏‪%1‬‏.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the server answered with status %1.</source>
        <extracomment>%1 is the HTTP status, as 404.</extracomment>
        <translation>לא ניתן היה להביא את השערים: השרת השיב בקוד מצב ‏‪%1‬‏.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the server sent the request on to %1, which is not an https address.</source>
        <extracomment>%1 is the address the server sent the request on to.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: השרת הפנה את הבקשה אל ‏‪%1‬‏, שאינה כתובת https.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the server sent the request on to %1, which is not an https address.</source>
        <extracomment>%1 is the address the server sent the request on to.</extracomment>
        <translation>לא ניתן היה להביא את השערים: השרת הפנה את הבקשה אל ‏‪%1‬‏, שאינה כתובת https.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer from %1 did not arrive whole.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: התשובה מ־‏‪%1‬‏ לא הגיעה בשלמותה.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the answer from %1 did not arrive whole.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>לא ניתן היה להביא את השערים: התשובה מ־‏‪%1‬‏ לא הגיעה בשלמותה.</translation>
    </message>
    <message numerus="yes">
        <source>Today&apos;s rate could not be fetched: it took longer than %n second(s).</source>
        <translation>
            <numerusform>לא ניתן היה להביא את שער היום: הפעולה נמשכה יותר משנייה.</numerusform>
            <numerusform>לא ניתן היה להביא את שער היום: הפעולה נמשכה יותר מ־‏‪%n‬‏ שניות.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The rates could not be fetched: it took longer than %n second(s).</source>
        <translation>
            <numerusform>לא ניתן היה להביא את השערים: הפעולה נמשכה יותר משנייה.</numerusform>
            <numerusform>לא ניתן היה להביא את השערים: הפעולה נמשכה יותר מ־‏‪%n‬‏ שניות.</numerusform>
        </translation>
    </message>
    <message>
        <source>The rates could not be fetched: the answer was not a rate file.</source>
        <translation>לא ניתן היה להביא את השערים: התשובה לא הייתה קובץ שערים.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer held no rate.</source>
        <translation>לא ניתן היה להביא את שער היום: התשובה לא הכילה שער.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the bank published no rate in those days.</source>
        <translation>לא ניתן היה להביא את השערים: הבנק לא פרסם שער באף אחד מהימים המבוקשים.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the bank&apos;s latest rate is of %1, more than two weeks ago.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: השער האחרון של הבנק הוא מיום ‏‪%1‬‏, לפני יותר משבועיים.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the bank&apos;s latest rate is of %1, more than two weeks ago.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>לא ניתן היה להביא את השערים: השער האחרון של הבנק הוא מיום ‏‪%1‬‏, לפני יותר משבועיים.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer gives a rate of %1, a day still to come.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: התשובה כוללת שער ליום ‏‪%1‬‏, שעוד לא הגיע.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the answer gives a rate of %1, a day still to come.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>לא ניתן היה להביא את השערים: התשובה כוללת שער ליום ‏‪%1‬‏, שעוד לא הגיע.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the rate of %1 gives %2 new shekels for a dollar, outside 0.1 to 100.</source>
        <extracomment>%1 is a date, %2 a number of new shekels.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: השער ליום ‏‪%1‬‏ הוא ‏‪%2‬‏ שקלים חדשים לדולר, מחוץ לטווח שבין ‏‪0.1‬‏ ל־‏‪100‬‏.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the rate of %1 gives %2 new shekels for a dollar, outside 0.1 to 100.</source>
        <extracomment>%1 is a date, %2 a number of new shekels.</extracomment>
        <translation>לא ניתן היה להביא את השערים: השער ליום ‏‪%1‬‏ הוא ‏‪%2‬‏ שקלים חדשים לדולר, מחוץ לטווח שבין ‏‪0.1‬‏ ל־‏‪100‬‏.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: %1, the part of the program that fetches rates, is missing.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: ‏‪%1‬‏, רכיב התוכנית שמביא את השערים, חסר.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: %1, the part of the program that fetches rates, is missing.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>לא ניתן היה להביא את השערים: ‏‪%1‬‏, רכיב התוכנית שמביא אותם, חסר.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: %1, the part of the program that fetches rates, is not run: others may change it.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: ‏‪%1‬‏, רכיב התוכנית שמביא את השערים, אינו מופעל: אחרים עלולים לשנות אותו.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: %1, the part of the program that fetches rates, is not run: others may change it.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>לא ניתן היה להביא את השערים: ‏‪%1‬‏, רכיב התוכנית שמביא אותם, אינו מופעל: אחרים עלולים לשנות אותו.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: %1, the part of the program that fetches rates, could not be started.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: ‏‪%1‬‏, רכיב התוכנית שמביא את השערים, לא ניתן היה להפעיל אותו.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: %1, the part of the program that fetches rates, could not be started.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>לא ניתן היה להביא את השערים: ‏‪%1‬‏, רכיב התוכנית שמביא אותם, לא ניתן היה להפעיל אותו.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: %1, the part of the program that fetches rates, stopped with an error.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: ‏‪%1‬‏, רכיב התוכנית שמביא את השערים, נעצר עם שגיאה.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: %1, the part of the program that fetches rates, stopped with an error.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>לא ניתן היה להביא את השערים: ‏‪%1‬‏, רכיב התוכנית שמביא אותם, נעצר עם שגיאה.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: %1, the part of the program that fetches rates, gave an answer this copy of the program cannot read.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: ‏‪%1‬‏, רכיב התוכנית שמביא את השערים, מסר תשובה שעותק זה של התוכנית אינו יכול לקרוא.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: %1, the part of the program that fetches rates, gave an answer this copy of the program cannot read.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>לא ניתן היה להביא את השערים: ‏‪%1‬‏, רכיב התוכנית שמביא אותם, מסר תשובה שעותק זה של התוכנית אינו יכול לקרוא.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the certificate of %1 could not be verified.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: לא ניתן היה לאמת את תעודת האבטחה של ‏‪%1‬‏.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the certificate of %1 could not be verified.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>לא ניתן היה להביא את השערים: לא ניתן היה לאמת את תעודת האבטחה של ‏‪%1‬‏.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer was too large to be a rate file.</source>
        <translation>לא ניתן היה להביא את שער היום: התשובה הייתה גדולה מכדי להיות קובץ שערים.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the answer was too large to be a rate file.</source>
        <translation>לא ניתן היה להביא את השערים: התשובה הייתה גדולה מכדי להיות קובץ שערים.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer&apos;s rate of %1 could not be read.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: לא ניתן היה לקרוא את השער ליום ‏‪%1‬‏ שבתשובה.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the answer&apos;s rate of %1 could not be read.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>לא ניתן היה להביא את השערים: לא ניתן היה לקרוא את השער ליום ‏‪%1‬‏ שבתשובה.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: line %1 of the answer could not be read.</source>
        <extracomment>%1 is the number of a line of the answer, counted from 1.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: לא ניתן היה לקרוא את שורה ‏‪%1‬‏ של התשובה.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: line %1 of the answer could not be read.</source>
        <extracomment>%1 is the number of a line of the answer, counted from 1.</extracomment>
        <translation>לא ניתן היה להביא את השערים: לא ניתן היה לקרוא את שורה ‏‪%1‬‏ של התשובה.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the rate of %1 gives %2 new shekels for 1 %3, outside %4 to %5.</source>
        <extracomment>%1 is a date, %2 a number of new shekels, %3 the currency&apos;s code (as JPY), %4 and %5 the lowest and highest number of new shekels for one unit the program takes.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: השער ליום ‏‪%1‬‏ הוא ‏‪%2‬‏ שקלים חדשים ל־‏‪1 %3‬‏, מחוץ לטווח שבין ‏‪%4‬‏ ל־‏‪%5‬‏.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the rate of %1 gives %2 new shekels for 1 %3, outside %4 to %5.</source>
        <extracomment>%1 is a date, %2 a number of new shekels, %3 the currency&apos;s code (as JPY), %4 and %5 the lowest and highest number of new shekels for one unit the program takes.</extracomment>
        <translation>לא ניתן היה להביא את השערים: השער ליום ‏‪%1‬‏ הוא ‏‪%2‬‏ שקלים חדשים ל־‏‪1 %3‬‏, מחוץ לטווח שבין ‏‪%4‬‏ ל־‏‪%5‬‏.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the European Central Bank publishes no rate for %1, but the Bank of Israel does.</source>
        <extracomment>%1 is the currency&apos;s code, as JOD.</extracomment>
        <translation>לא ניתן היה להביא את שער היום: הבנק המרכזי האירופי אינו מפרסם שער של ‏‪%1‬‏, אך בנק ישראל מפרסם אותו.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the European Central Bank publishes no rate for %1, but the Bank of Israel does.</source>
        <extracomment>%1 is the currency&apos;s code, as JOD.</extracomment>
        <translation>לא ניתן היה להביא את השערים: הבנק המרכזי האירופי אינו מפרסם שער של ‏‪%1‬‏, אך בנק ישראל מפרסם אותו.</translation>
    </message>
</context>
<context>
    <name>RateHistory</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A day of the rate history and its rate in new shekels for one unit of the currency: &quot;12.12.2026: 3.6720&quot;.</extracomment>
        <translation>‏‪%1‬‏: ‏‪%2‬‏</translation>
    </message>
    <message>
        <source>Rates over time</source>
        <translation>השערים לאורך זמן</translation>
    </message>
    <message numerus="yes">
        <source>%n rate(s) from %1 to %2: lowest %3 on %4, highest %5 on %6, latest %7 on %8.</source>
        <extracomment>%n rates of the days from %1 to %2, in new shekels for one unit of the currency; then the lowest rate and its day, the highest and its day, the latest and its day.</extracomment>
        <translation>
            <numerusform>שער אחד מ־‏‪%1‬‏ עד ‏‪%2‬‏: הנמוך ביותר ‏‪%3‬‏ (ב־‏‪%4‬‏), הגבוה ביותר ‏‪%5‬‏ (ב־‏‪%6‬‏), האחרון ‏‪%7‬‏ (ב־‏‪%8‬‏).</numerusform>
            <numerusform>%n שערים מ־‏‪%1‬‏ עד ‏‪%2‬‏: הנמוך ביותר ‏‪%3‬‏ (ב־‏‪%4‬‏), הגבוה ביותר ‏‪%5‬‏ (ב־‏‪%6‬‏), האחרון ‏‪%7‬‏ (ב־‏‪%8‬‏).</numerusform>
        </translation>
    </message>
    <message>
        <source>Lowest %1</source>
        <extracomment>The lowest rate of the chart, marked on it.</extracomment>
        <translation>שפל ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>Highest %1</source>
        <extracomment>The highest rate of the chart, marked on it.</extracomment>
        <translation>שיא ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>Latest %1</source>
        <extracomment>The latest rate of the chart, marked on it.</extracomment>
        <translation>אחרון ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>In use %1 ↑</source>
        <extracomment>The rate in use, above every rate of the chart.</extracomment>
        <translation>השער הנוכחי ‏‪%1‬‏ ↑</translation>
    </message>
    <message>
        <source>In use %1 ↓</source>
        <extracomment>The rate in use, below every rate of the chart.</extracomment>
        <translation>השער הנוכחי ‏‪%1‬‏ ↓</translation>
    </message>
    <message>
        <source>In use %1</source>
        <extracomment>The rate in use, drawn as a level line across the chart.</extracomment>
        <translation>השער הנוכחי ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>No rate was published on or before %1.</source>
        <extracomment>%1 is the day chosen.</extracomment>
        <translation>לא פורסם שער ב־‏‪%1‬‏ או לפניו.</translation>
    </message>
    <message numerus="yes">
        <source>Fetching the rates of the last %n day(s)…</source>
        <translation>
            <numerusform>מביא את השערים של היום האחרון…</numerusform>
            <numerusform>מביא את השערים של %n הימים האחרונים…</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetching the rates up to %1…</source>
        <extracomment>%1 is the day chosen; the rates of the days before it are fetched too.</extracomment>
        <translation>מביא את השערים עד ‏‪%1‬‏…</translation>
    </message>
    <message>
        <source>Lowest, highest and latest %1</source>
        <extracomment>Every rate of the chart is the same (or there is only one), marked on its latest day.</extracomment>
        <translation>שפל, שיא ואחרון ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>Lowest and latest %1</source>
        <extracomment>The latest rate of the chart is also its lowest, marked on it.</extracomment>
        <translation>שפל ואחרון ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>Highest and latest %1</source>
        <extracomment>The latest rate of the chart is also its highest, marked on it.</extracomment>
        <translation>שיא ואחרון ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>That is not a day: type one as %1.</source>
        <extracomment>Said when the text typed in the Day field is not a whole day of the calendar (2026-02-30, or a day half typed); %1 is a day written as the field takes it.</extracomment>
        <translation>זה אינו תאריך: יש להקליד תאריך בצורה ‏‪%1‬‏.</translation>
    </message>
    <message>
        <source>%1 is a day still to come.</source>
        <extracomment>Said when the day typed in the Day field is after today; %1 is that day.</extracomment>
        <translation>התאריך ‏‪%1‬‏ עוד לא הגיע.</translation>
    </message>
    <message>
        <source>The rates reach back only to %1.</source>
        <extracomment>Said when the day typed in the Day field is before %1, the first day whose rate can be chosen.</extracomment>
        <translation>השערים זמינים רק מ־‏‪%1‬‏ ואילך.</translation>
    </message>
    <message>
        <source>Fetching the rates from %1 on…</source>
        <extracomment>%1 is the first day whose rate is fetched; the rates kept of the days before it are drawn.</extracomment>
        <translation>מביא את השערים מ־‏‪%1‬‏ ואילך…</translation>
    </message>
    <message>
        <source>Shown are the rates kept earlier; those from %1 on may be missing.</source>
        <extracomment>Said when the rates from %1 on could not be fetched and the chart shows those kept from an earlier fetch; the sentence that says what went wrong follows on a line of its own.</extracomment>
        <translation>מוצגים השערים שנשמרו קודם; ייתכן שחסרים השערים מ־‏‪%1‬‏ ואילך.</translation>
    </message>
    <message>
        <source>Rate of %1: 1 %3 = %2 ₪Nis</source>
        <extracomment>%1 is a day, %2 the rate published for it: new shekels for one unit of the currency; %3 the currency as a sentence writes it after an amount (&quot;$USD&quot;, &quot;€EUR&quot;).</extracomment>
        <translation>השער ליום ‏‪%1‬‏: ‏‪1‬‏&#xa0;%3 = ‏‪%2‬‏&#xa0;₪</translation>
    </message>
    <message>
        <source>No rate was published on %1, a %2; the rate of %3 is in force: 1 %5 = %4 ₪Nis.</source>
        <extracomment>%1 is the day chosen and %2 its weekday, as &quot;Sunday&quot;; %3 is the last day before it with a rate, %4 that rate in new shekels for one unit of the currency; %5 the currency as a sentence writes it after an amount (&quot;$USD&quot;, &quot;€EUR&quot;).</extracomment>
        <translation>לא פורסם שער ב־‏‪%1‬‏, %2; בתוקף השער ליום ‏‪%3‬‏: ‏‪1‬‏&#xa0;%5 = ‏‪%4‬‏&#xa0;₪.</translation>
    </message>
    <message>
        <source>The rate of %1 has not been fetched yet.</source>
        <extracomment>%1 is the day chosen; neither its rate nor the rate in force on it has been fetched from the bank yet: the fetch is still running, or it failed.</extracomment>
        <translation>השער ליום ‏‪%1‬‏ עדיין לא הובא.</translation>
    </message>
</context>
<context>
    <name>RateHistoryDialog</name>
    <message>
        <source>Rate History</source>
        <translation>היסטוריית שערים</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;ניסיון חוזר</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;תאריך:</translation>
    </message>
    <message>
        <source>&amp;Use This Rate</source>
        <translation>&amp;שימוש בשער זה</translation>
    </message>
    <message>
        <source>Bank of Israel representative rates, %1</source>
        <extracomment>%1 is what a rate counts: &quot;in new shekels for one US dollar&quot;.</extracomment>
        <translation>השערים היציגים של בנק ישראל, %1</translation>
    </message>
    <message>
        <source>European Central Bank reference rates, %1</source>
        <extracomment>%1 is what a rate counts: &quot;in new shekels for one US dollar&quot;.</extracomment>
        <translation>שערי הייחוס של הבנק המרכזי האירופי, %1</translation>
    </message>
</context>
<context>
    <name>RateKeeping</name>
    <message>
        <source>Enter new currency please</source>
        <translation>נא להזין שער מטבע חדש (שקלים חדשים לדולר אחד):</translation>
    </message>
    <message>
        <source>New Currency</source>
        <translation>שער מטבע חדש</translation>
    </message>
    <message>
        <source>The currency could not be saved to<byte value="xd"/>
%1<byte value="xd"/>
It holds only until the program ends.</source>
        <extracomment>%1 is the rate file&apos;s path.</extracomment>
        <translation>לא ניתן היה לשמור את שער המטבע בקובץ<byte value="xd"/>
‏‪%1‬‏<byte value="xd"/>
השער החדש יישאר בתוקף רק עד לסגירת התוכנית.</translation>
    </message>
    <message>
        <source>The currency could not be read from<byte value="xd"/>
%1</source>
        <extracomment>%1 is the rate file&apos;s path.</extracomment>
        <translation>לא ניתן היה לקרוא את שער המטבע מהקובץ<byte value="xd"/>
‏‪%1‬‏</translation>
    </message>
    <message>
        <source>The currency is too large.</source>
        <translation>שער המטבע גדול מדי.</translation>
    </message>
    <message>
        <source>The currency must be a number.</source>
        <translation>שער המטבע חייב להיות מספר.</translation>
    </message>
    <message>
        <source>The currency could not be read from<byte value="xd"/>
%1<byte value="xd"/>
It belongs to another user.</source>
        <extracomment>%1 is the rate file&apos;s path.</extracomment>
        <translation>לא ניתן היה לקרוא את שער המטבע מהקובץ<byte value="xd"/>
‏‪%1‬‏<byte value="xd"/>
הקובץ שייך למשתמש אחר.</translation>
    </message>
</context>
<context>
    <name>RateOrigin</name>
    <message>
        <source>European Central Bank reference rate of %1</source>
        <extracomment>%1 is the day the bank published the rate for, as 2026-12-11.</extracomment>
        <translation>שער הייחוס של הבנק המרכזי האירופי ליום ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>Entered by hand on %1</source>
        <extracomment>%1 is the day the user entered the rate, as 2026-12-12.</extracomment>
        <translation>הוזן ידנית ביום ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>Bank of Israel representative rate of %1</source>
        <extracomment>%1 is the day the bank published the rate for, as 2026-12-11.</extracomment>
        <translation>השער היציג של בנק ישראל ליום ‏‪%1‬‏</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>קיצורי מקלדת</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A command and its keys, as &quot;Exit: Ctrl+X, Ctrl+Q&quot;.</extracomment>
        <translation>%1: ‏‪%2‬‏</translation>
    </message>
</context>
<context>
    <name>TextLock</name>
    <message>
        <source>Only digits, space, point and minus are accepted</source>
        <translation>ניתן להקליד רק ספרות, רווח, נקודה וסימן מינוס</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>שנה&#xa0;אחת</numerusform>
            <numerusform>%n&#xa0;שנים</numerusform>
        </translation>
    </message>
    <message>
        <source>2 years</source>
        <comment>exactly two</comment>
        <translation>שנתיים</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>שנים</translation>
    </message>
    <message>
        <source>years</source>
        <translation>שנים</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>חודש&#xa0;אחד</numerusform>
            <numerusform>%n&#xa0;חודשים</numerusform>
        </translation>
    </message>
    <message>
        <source>2 months</source>
        <comment>exactly two</comment>
        <translation>חודשיים</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>חודשים</translation>
    </message>
    <message>
        <source>months</source>
        <translation>חודשים</translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>שבוע&#xa0;אחד</numerusform>
            <numerusform>%n&#xa0;שבועות</numerusform>
        </translation>
    </message>
    <message>
        <source>2 weeks</source>
        <comment>exactly two</comment>
        <translation>שבועיים</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>שבועות</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>שבועות</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>יום&#xa0;אחד</numerusform>
            <numerusform>%n&#xa0;ימים</numerusform>
        </translation>
    </message>
    <message>
        <source>2 days</source>
        <comment>exactly two</comment>
        <translation>יומיים</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>ימים</translation>
    </message>
    <message>
        <source>days</source>
        <translation>ימים</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>שעה&#xa0;אחת</numerusform>
            <numerusform>%n&#xa0;שעות</numerusform>
        </translation>
    </message>
    <message>
        <source>2 hours</source>
        <comment>exactly two</comment>
        <translation>שעתיים</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>שעות</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>שעות</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(s)</source>
        <translation>
            <numerusform>דקה&#xa0;אחת</numerusform>
            <numerusform>%n&#xa0;דקות</numerusform>
        </translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <comment>exactly two</comment>
        <translation>שתי&#xa0;דקות</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>דקות</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>דקות</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>שנייה&#xa0;אחת</numerusform>
            <numerusform>%n&#xa0;שניות</numerusform>
        </translation>
    </message>
    <message>
        <source>2 seconds</source>
        <comment>exactly two</comment>
        <translation>שתי&#xa0;שניות</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>שניות</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>שניות</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the counts of a time, largest first: &quot;1 year, 2 months&quot;. A language that joins every count with &quot;and&quot; writes its &quot;and&quot; here.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Closes the counts of a time into a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>You have to enter a value to convert<byte value="xd"/>
or the value you have entered is invalid</source>
        <translation>לא הוזן ערך להמרה,<byte value="xd"/>
או שהערך שהוזן אינו תקין.</translation>
    </message>
    <message>
        <source>You must select the fields you want to convert</source>
        <translation>יש לסמן את השדות להמרה.</translation>
    </message>
    <message>
        <source>The number %1 is too big/small.The maximum nuber of %2 is %3.<byte value="xd"/>
The minimum is 1</source>
        <extracomment>%1 is the amount as the user typed it, %2 the unit (&quot;years&quot;), %3 the largest amount.</extracomment>
        <translation>המספר ‏‪%1‬‏ מחוץ לטווח.<byte value="xd"/>
מספר ה%2 צריך להיות בין 1 ל־%3.</translation>
    </message>
    <message>
        <source>The total is too big to convert.</source>
        <translation>הסכום הכולל גדול מכדי להמיר אותו.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>last count, in figures</comment>
        <extracomment>Joins the last count of a time, written in figures, to those before it: &quot;1 hour, 2 Minutes&quot;. A language that says &quot;and&quot; before the last count writes it here.</extracomment>
        <translation>%1 ו־%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>last count, in words</comment>
        <extracomment>Joins the last count of a time, written in words, to those before it: &quot;1 hour, one Minute&quot; where a language spells the count out. A language that says &quot;and&quot; before the last count writes it here.</extracomment>
        <translation>%1 ו%2</translation>
    </message>
</context>
<context>
    <name>WindowFrame</name>
    <message>
        <source>Temprature converter</source>
        <translation>ממיר טמפרטורה</translation>
    </message>
    <message>
        <source>&amp;Temperature converneter</source>
        <translation>ממיר &amp;טמפרטורה</translation>
    </message>
    <message>
        <source>Number to Time Converter</source>
        <translation>ממיר שניות לזמן</translation>
    </message>
    <message>
        <source>&amp;Temperature converter</source>
        <translation>ממיר &amp;טמפרטורה</translation>
    </message>
    <message>
        <source>Currency Converter</source>
        <translation>ממיר מטבעות</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;תצוגה</translation>
    </message>
    <message>
        <source>&amp;Numbers to Time converter</source>
        <translation>ממיר שניות ל&amp;זמן</translation>
    </message>
    <message>
        <source>&amp;Currency converter</source>
        <translation>ממיר &amp;מטבעות</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;About Converter</source>
        <translation>&amp;אודות ממיר</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;קיצורי מקלדת</translation>
    </message>
</context>
</TS>
