<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutText</name>
    <message>
        <source>About Converter</source>
        <translation>حول المحوّل</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>برنامج حر مرخّص بموجب رخصة MIT.</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>الشيفرة المصدرية: ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>Issue tracker: %1</source>
        <translation>متتبّع المشكلات: ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>Converter %1</source>
        <extracomment>The program&apos;s name and %1 its version, as &quot;Converter 1.0.0&quot;.</extracomment>
        <translation>المحوّل ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>Converts temperatures, times and currencies.</source>
        <translation>يحوّل درجات الحرارة ووحدات الوقت والعملات.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Environment:</source>
        <translation>متغيرات البيئة:</translation>
    </message>
    <message>
        <source>The language of the windows: the first of these that is set decides, Hebrew, Arabic or Russian where it asks for one of them, English otherwise.</source>
        <translation>لغة النوافذ: يحدّدها أول هذه المتغيرات المضبوطة، فتكون العبرية أو العربية أو الروسية إن طلب إحداها، وإلا فالإنجليزية.</translation>
    </message>
    <message>
        <source>Converts temperatures, times and currencies, in three windows switched from the View menu.</source>
        <translation>يحوّل درجات الحرارة ووحدات الوقت والعملات، في ثلاث نوافذ يمكن التنقّل بينها من قائمة «عرض».</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>يعرض هذه المساعدة ثم يخرج.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>يعرض إصدار البرنامج ثم يخرج.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>الاستخدام: ‏‪%1‬‏ [الخيارات]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>The options of every Qt program, taken as Qt takes them.</source>
        <translation>خيارات كل برنامج Qt، تُؤخذ كما يأخذها Qt.</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>خيار غير معروف: ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>الخيار ‏‪%1‬‏ يحتاج إلى قيمة</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>وسيط غير متوقَّع: ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>the answer could not be written: %1</source>
        <translation>تعذّرت كتابة الإجابة: ‏‪%1‬‏</translation>
    </message>
</context>
<context>
    <name>CurrencyNames</name>
    <message>
        <source>US dollar (USD)</source>
        <translation>الدولار الأمريكي (USD)</translation>
    </message>
    <message>
        <source>$USD</source>
        <translation>$</translation>
    </message>
    <message>
        <source>Euro (EUR)</source>
        <translation>اليورو (EUR)</translation>
    </message>
    <message>
        <source>€EUR</source>
        <translation>€</translation>
    </message>
    <message>
        <source>Pound sterling (GBP)</source>
        <translation>الجنيه الإسترليني (GBP)</translation>
    </message>
    <message>
        <source>£GBP</source>
        <translation>£</translation>
    </message>
    <message>
        <source>Japanese yen (JPY)</source>
        <translation>الين الياباني (JPY)</translation>
    </message>
    <message>
        <source>¥JPY</source>
        <translation>¥</translation>
    </message>
    <message>
        <source>Swiss franc (CHF)</source>
        <translation>الفرنك السويسري (CHF)</translation>
    </message>
    <message>
        <source>CHF</source>
        <translation>‏‪CHF‬‏</translation>
    </message>
    <message>
        <source>Australian dollar (AUD)</source>
        <translation>الدولار الأسترالي (AUD)</translation>
    </message>
    <message>
        <source>$AUD</source>
        <translation>‏‪AUD‬‏</translation>
    </message>
    <message>
        <source>Canadian dollar (CAD)</source>
        <translation>الدولار الكندي (CAD)</translation>
    </message>
    <message>
        <source>$CAD</source>
        <translation>‏‪CAD‬‏</translation>
    </message>
    <message>
        <source>Danish krone (DKK)</source>
        <translation>الكرونة الدنماركية (DKK)</translation>
    </message>
    <message>
        <source>DKK</source>
        <translation>‏‪DKK‬‏</translation>
    </message>
    <message>
        <source>Norwegian krone (NOK)</source>
        <translation>الكرونة النرويجية (NOK)</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>‏‪NOK‬‏</translation>
    </message>
    <message>
        <source>Swedish krona (SEK)</source>
        <translation>الكرونة السويدية (SEK)</translation>
    </message>
    <message>
        <source>SEK</source>
        <translation>‏‪SEK‬‏</translation>
    </message>
    <message>
        <source>South African rand (ZAR)</source>
        <translation>الراند الجنوب أفريقي (ZAR)</translation>
    </message>
    <message>
        <source>ZAR</source>
        <translation>‏‪ZAR‬‏</translation>
    </message>
    <message>
        <source>Jordanian dinar (JOD)</source>
        <translation>الدينار الأردني (JOD)</translation>
    </message>
    <message>
        <source>JOD</source>
        <translation>‏‪JOD‬‏</translation>
    </message>
    <message>
        <source>Egyptian pound (EGP)</source>
        <translation>الجنيه المصري (EGP)</translation>
    </message>
    <message>
        <source>EGP</source>
        <translation>‏‪EGP‬‏</translation>
    </message>
    <message>
        <source>Lebanese pound (LBP)</source>
        <translation>الليرة اللبنانية (LBP)</translation>
    </message>
    <message>
        <source>LBP</source>
        <translation>‏‪LBP‬‏</translation>
    </message>
    <message>
        <source>in new shekels for one US dollar</source>
        <translation>بالشيكل الجديد للدولار الأمريكي الواحد</translation>
    </message>
    <message>
        <source>in new shekels for one euro</source>
        <translation>بالشيكل الجديد لليورو الواحد</translation>
    </message>
    <message>
        <source>in new shekels for one pound sterling</source>
        <translation>بالشيكل الجديد للجنيه الإسترليني الواحد</translation>
    </message>
    <message>
        <source>in new shekels for one Japanese yen</source>
        <translation>بالشيكل الجديد للين الياباني الواحد</translation>
    </message>
    <message>
        <source>in new shekels for one Swiss franc</source>
        <translation>بالشيكل الجديد للفرنك السويسري الواحد</translation>
    </message>
    <message>
        <source>in new shekels for one Australian dollar</source>
        <translation>بالشيكل الجديد للدولار الأسترالي الواحد</translation>
    </message>
    <message>
        <source>in new shekels for one Canadian dollar</source>
        <translation>بالشيكل الجديد للدولار الكندي الواحد</translation>
    </message>
    <message>
        <source>in new shekels for one Danish krone</source>
        <translation>بالشيكل الجديد للكرونة الدنماركية الواحدة</translation>
    </message>
    <message>
        <source>in new shekels for one Norwegian krone</source>
        <translation>بالشيكل الجديد للكرونة النرويجية الواحدة</translation>
    </message>
    <message>
        <source>in new shekels for one Swedish krona</source>
        <translation>بالشيكل الجديد للكرونة السويدية الواحدة</translation>
    </message>
    <message>
        <source>in new shekels for one South African rand</source>
        <translation>بالشيكل الجديد للراند الجنوب أفريقي الواحد</translation>
    </message>
    <message>
        <source>in new shekels for one Jordanian dinar</source>
        <translation>بالشيكل الجديد للدينار الأردني الواحد</translation>
    </message>
    <message>
        <source>in new shekels for one Egyptian pound</source>
        <translation>بالشيكل الجديد للجنيه المصري الواحد</translation>
    </message>
    <message>
        <source>in new shekels for one Lebanese pound</source>
        <translation>بالشيكل الجديد لليرة اللبنانية الواحدة</translation>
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
        <translation>سعر الصرف الحالي: ‏‪1‬‏&#xa0;%2 = ‏‪%1‬‏&#xa0;₪</translation>
    </message>
    <message>
        <source>Current currency: no rate of %1 yet</source>
        <extracomment>%1 is the currency as a sentence writes it after an amount (&quot;€EUR&quot;).</extracomment>
        <translation>سعر الصرف الحالي: لا يوجد سعر لـ%1 بعد</translation>
    </message>
    <message>
        <source>Converted value: %1 %3 = %2 ₪Nis</source>
        <extracomment>%1 is the amount of the currency as typed, %2 the new shekels it comes to, %3 the currency as a sentence writes it after an amount (&quot;$USD&quot;, &quot;€EUR&quot;).</extracomment>
        <translation>نتيجة التحويل: ‏‪%1‬‏&#xa0;%3 = ‏‪%2‬‏&#xa0;₪</translation>
    </message>
    <message>
        <source>Converted value: %1 Nis = %2 %3</source>
        <extracomment>%1 is the amount of new shekels as typed, %2 the amount of the currency it comes to, %3 the currency as a sentence writes it after an amount (&quot;$USD&quot;, &quot;€EUR&quot;).</extracomment>
        <translation>نتيجة التحويل: ‏‪%1‬‏&#xa0;₪ = ‏‪%2‬‏&#xa0;%3</translation>
    </message>
</context>
<context>
    <name>DayField</name>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <extracomment>The button that accepts a box or a prompt.</extracomment>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that closes a prompt or a dialog without doing anything.</extracomment>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>C° to F°</source>
        <translation>‏‪°C‬‏ إلى ‏‪°F‬‏</translation>
    </message>
    <message>
        <source>Celsius to Fahrenheit</source>
        <translation>من سلسيوس إلى فهرنهايت</translation>
    </message>
    <message>
        <source>F° to C°</source>
        <translation>‏‪°F‬‏ إلى ‏‪°C‬‏</translation>
    </message>
    <message>
        <source>Fahrenheit to Celsius</source>
        <translation>من فهرنهايت إلى سلسيوس</translation>
    </message>
    <message>
        <source>C° to K°</source>
        <translation>‏‪°C‬‏ إلى ‏‪K‬‏</translation>
    </message>
    <message>
        <source>Celsius to Kelvin</source>
        <translation>من سلسيوس إلى كلفن</translation>
    </message>
    <message>
        <source>K° to C°</source>
        <translation>‏‪K‬‏ إلى ‏‪°C‬‏</translation>
    </message>
    <message>
        <source>Kelvin to Celsius</source>
        <translation>من كلفن إلى سلسيوس</translation>
    </message>
    <message>
        <source>F° to K°</source>
        <translation>‏‪°F‬‏ إلى ‏‪K‬‏</translation>
    </message>
    <message>
        <source>Fahrenheit to Kelvin</source>
        <translation>من فهرنهايت إلى كلفن</translation>
    </message>
    <message>
        <source>K° to F°</source>
        <translation>‏‪K‬‏ إلى ‏‪°F‬‏</translation>
    </message>
    <message>
        <source>Kelvin to Fahrenheit</source>
        <translation>من كلفن إلى فهرنهايت</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Converts the temperature in the chosen direction</source>
        <translation>يحوّل درجة الحرارة في الاتجاه المختار</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Copies the converted temperature</source>
        <translation>ينسخ درجة الحرارة بعد التحويل</translation>
    </message>
    <message>
        <source>Temperature to convert</source>
        <translation>درجة الحرارة المراد تحويلها</translation>
    </message>
    <message>
        <source>Converted temperature</source>
        <translation>درجة الحرارة بعد التحويل</translation>
    </message>
    <message>
        <source>Result of the last conversion, to two decimal places; read-only</source>
        <translation>نتيجة آخر تحويل، بمنزلتين عشريتين على الأكثر؛ للقراءة فقط</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The error&apos;s number and its description, as &quot;6: Overflow&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>A month is 4 weeks and a year is 12 such months (336 days).</source>
        <translation>الشهر 4 أسابيع، والسنة 12 شهرًا من هذه الأشهر (336 يومًا).</translation>
    </message>
    <message>
        <source>Number here:</source>
        <translation>عدد الثواني:</translation>
    </message>
    <message>
        <source>Seconds to convert</source>
        <translation>الثواني المراد تحويلها</translation>
    </message>
    <message>
        <source>A number of seconds, at least 1</source>
        <translation>عدد الثواني، 1 على الأقل</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Breaks the seconds down into years, months, weeks, days, hours, minutes and seconds</source>
        <translation>يقسّم الثواني إلى سنوات وأشهر وأسابيع وأيام وساعات ودقائق وثوانٍ</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Copies the breakdown, once there is one</source>
        <translation>ينسخ نتيجة التقسيم عند وجودها</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <extracomment>The name of the amount box beside a unit, as &quot;Years amount&quot;.</extracomment>
        <translation>عدد %1</translation>
    </message>
    <message>
        <source>Number of %1, 1 to %2</source>
        <extracomment>%1 is the unit (&quot;years&quot;), %2 the largest amount.</extracomment>
        <translation>عدد %1، من 1 إلى %2</translation>
    </message>
    <message>
        <source>Adds the ticked amounts up into seconds</source>
        <translation>يجمع القيم المحدَّدة ويحوّل مجموعها إلى ثوانٍ</translation>
    </message>
    <message>
        <source>Copies the total, once there is one</source>
        <translation>ينسخ المجموع عند وجوده</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>&amp;Number to Time Converter</source>
        <translation>محوّل ال&amp;عدد إلى وقت</translation>
    </message>
    <message>
        <source>&amp;Time to Number Converter</source>
        <translation>محوّل ال&amp;وقت إلى عدد</translation>
    </message>
    <message>
        <source>Time to Numbers Converter</source>
        <translation>محوّل الوقت إلى عدد</translation>
    </message>
    <message>
        <source>Number to Time Converter</source>
        <translation>محوّل العدد إلى وقت</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>$USD to ₪Nis</source>
        <translation>دولار ($) إلى شيكل (₪)</translation>
    </message>
    <message>
        <source>₪Nis to $USD</source>
        <translation>شيكل (₪) إلى دولار ($)</translation>
    </message>
    <message>
        <source>US dollars to new shekels</source>
        <translation>من الدولار الأمريكي إلى الشيكل الجديد</translation>
    </message>
    <message>
        <source>New shekels to US dollars</source>
        <translation>من الشيكل الجديد إلى الدولار الأمريكي</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Change currency</source>
        <translation>تغيير سعر الصرف</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one US dollar</source>
        <translation>يطلب سعر صرف جديدًا: كم شيكلًا جديدًا يساوي الدولار الأمريكي الواحد</translation>
    </message>
    <message>
        <source>Number to convert:</source>
        <translation>المبلغ المراد تحويله:</translation>
    </message>
    <message>
        <source>Number to convert</source>
        <translation>المبلغ المراد تحويله</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Converted value:</source>
        <translation>نتيجة التحويل:</translation>
    </message>
    <message>
        <source>Fetches today&apos;s reference rate from the European Central Bank</source>
        <translation>يجلب سعر الصرف المرجعي لليوم من البنك المركزي الأوروبي</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Rate</source>
        <translation>سعر ال&amp;يوم</translation>
    </message>
    <message>
        <source>Today&apos;s Rate</source>
        <translation>سعر اليوم</translation>
    </message>
    <message>
        <source>Today&apos;s rate</source>
        <translation>سعر اليوم</translation>
    </message>
    <message>
        <source>You must enter a value to convert</source>
        <translation>يجب إدخال مبلغ لتحويله</translation>
    </message>
    <message>
        <source>The currency rate is 0: set a rate with Change first.</source>
        <translation>سعر الصرف يساوي 0: حدِّد سعرًا أولًا بالزر «تغيير».</translation>
    </message>
    <message>
        <source>The value is too large to convert.</source>
        <translation>المبلغ أكبر من أن يُحوَّل.</translation>
    </message>
    <message>
        <source>Rate &amp;Source</source>
        <translation>&amp;مصدر السعر</translation>
    </message>
    <message>
        <source>&amp;Bank of Israel (representative rate)</source>
        <translation>&amp;بنك إسرائيل (السعر التمثيلي)</translation>
    </message>
    <message>
        <source>&amp;European Central Bank (reference rate)</source>
        <translation>البنك ال&amp;مركزي الأوروبي (السعر المرجعي)</translation>
    </message>
    <message>
        <source>Fetches today&apos;s representative rate from the Bank of Israel</source>
        <translation>يجلب سعر الصرف التمثيلي لليوم من بنك إسرائيل</translation>
    </message>
    <message>
        <source>Rate &amp;History…</source>
        <translation>&amp;سجل أسعار الصرف…</translation>
    </message>
    <message>
        <source>Shows the rates of the last 90 days and takes the rate of any day</source>
        <translation>يعرض أسعار آخر 90 يومًا ويتيح اعتماد سعر أي يوم</translation>
    </message>
    <message>
        <source>€EUR to ₪Nis</source>
        <translation>يورو (€) إلى شيكل (₪)</translation>
    </message>
    <message>
        <source>₪Nis to €EUR</source>
        <translation>شيكل (₪) إلى يورو (€)</translation>
    </message>
    <message>
        <source>Euros to new shekels</source>
        <translation>من اليورو إلى الشيكل الجديد</translation>
    </message>
    <message>
        <source>New shekels to euros</source>
        <translation>من الشيكل الجديد إلى اليورو</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one euro</source>
        <translation>يطلب سعر صرف جديدًا: كم شيكلًا جديدًا يساوي اليورو الواحد</translation>
    </message>
    <message>
        <source>£GBP to ₪Nis</source>
        <translation>جنيه (£) إلى شيكل (₪)</translation>
    </message>
    <message>
        <source>₪Nis to £GBP</source>
        <translation>شيكل (₪) إلى جنيه (£)</translation>
    </message>
    <message>
        <source>Pounds sterling to new shekels</source>
        <translation>من الجنيه الإسترليني إلى الشيكل الجديد</translation>
    </message>
    <message>
        <source>New shekels to pounds sterling</source>
        <translation>من الشيكل الجديد إلى الجنيه الإسترليني</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one pound sterling</source>
        <translation>يطلب سعر صرف جديدًا: كم شيكلًا جديدًا يساوي الجنيه الإسترليني الواحد</translation>
    </message>
    <message>
        <source>¥JPY to ₪Nis</source>
        <translation>ين (¥) إلى شيكل (₪)</translation>
    </message>
    <message>
        <source>₪Nis to ¥JPY</source>
        <translation>شيكل (₪) إلى ين (¥)</translation>
    </message>
    <message>
        <source>Japanese yen to new shekels</source>
        <translation>من الين الياباني إلى الشيكل الجديد</translation>
    </message>
    <message>
        <source>New shekels to Japanese yen</source>
        <translation>من الشيكل الجديد إلى الين الياباني</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Japanese yen</source>
        <translation>يطلب سعر صرف جديدًا: كم شيكلًا جديدًا يساوي الين الياباني الواحد</translation>
    </message>
    <message>
        <source>CHF to ₪Nis</source>
        <translation>‏‪CHF‬‏ إلى شيكل (₪)</translation>
    </message>
    <message>
        <source>₪Nis to CHF</source>
        <translation>شيكل (₪) إلى ‏‪CHF‬‏</translation>
    </message>
    <message>
        <source>Swiss francs to new shekels</source>
        <translation>من الفرنك السويسري إلى الشيكل الجديد</translation>
    </message>
    <message>
        <source>New shekels to Swiss francs</source>
        <translation>من الشيكل الجديد إلى الفرنك السويسري</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Swiss franc</source>
        <translation>يطلب سعر صرف جديدًا: كم شيكلًا جديدًا يساوي الفرنك السويسري الواحد</translation>
    </message>
    <message>
        <source>$AUD to ₪Nis</source>
        <translation>‏‪AUD‬‏ إلى شيكل (₪)</translation>
    </message>
    <message>
        <source>₪Nis to $AUD</source>
        <translation>شيكل (₪) إلى ‏‪AUD‬‏</translation>
    </message>
    <message>
        <source>Australian dollars to new shekels</source>
        <translation>من الدولار الأسترالي إلى الشيكل الجديد</translation>
    </message>
    <message>
        <source>New shekels to Australian dollars</source>
        <translation>من الشيكل الجديد إلى الدولار الأسترالي</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Australian dollar</source>
        <translation>يطلب سعر صرف جديدًا: كم شيكلًا جديدًا يساوي الدولار الأسترالي الواحد</translation>
    </message>
    <message>
        <source>$CAD to ₪Nis</source>
        <translation>‏‪CAD‬‏ إلى شيكل (₪)</translation>
    </message>
    <message>
        <source>₪Nis to $CAD</source>
        <translation>شيكل (₪) إلى ‏‪CAD‬‏</translation>
    </message>
    <message>
        <source>Canadian dollars to new shekels</source>
        <translation>من الدولار الكندي إلى الشيكل الجديد</translation>
    </message>
    <message>
        <source>New shekels to Canadian dollars</source>
        <translation>من الشيكل الجديد إلى الدولار الكندي</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Canadian dollar</source>
        <translation>يطلب سعر صرف جديدًا: كم شيكلًا جديدًا يساوي الدولار الكندي الواحد</translation>
    </message>
    <message>
        <source>DKK to ₪Nis</source>
        <translation>‏‪DKK‬‏ إلى شيكل (₪)</translation>
    </message>
    <message>
        <source>₪Nis to DKK</source>
        <translation>شيكل (₪) إلى ‏‪DKK‬‏</translation>
    </message>
    <message>
        <source>Danish kroner to new shekels</source>
        <translation>من الكرونة الدنماركية إلى الشيكل الجديد</translation>
    </message>
    <message>
        <source>New shekels to Danish kroner</source>
        <translation>من الشيكل الجديد إلى الكرونة الدنماركية</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Danish krone</source>
        <translation>يطلب سعر صرف جديدًا: كم شيكلًا جديدًا يساوي الكرونة الدنماركية الواحدة</translation>
    </message>
    <message>
        <source>NOK to ₪Nis</source>
        <translation>‏‪NOK‬‏ إلى شيكل (₪)</translation>
    </message>
    <message>
        <source>₪Nis to NOK</source>
        <translation>شيكل (₪) إلى ‏‪NOK‬‏</translation>
    </message>
    <message>
        <source>Norwegian kroner to new shekels</source>
        <translation>من الكرونة النرويجية إلى الشيكل الجديد</translation>
    </message>
    <message>
        <source>New shekels to Norwegian kroner</source>
        <translation>من الشيكل الجديد إلى الكرونة النرويجية</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Norwegian krone</source>
        <translation>يطلب سعر صرف جديدًا: كم شيكلًا جديدًا يساوي الكرونة النرويجية الواحدة</translation>
    </message>
    <message>
        <source>SEK to ₪Nis</source>
        <translation>‏‪SEK‬‏ إلى شيكل (₪)</translation>
    </message>
    <message>
        <source>₪Nis to SEK</source>
        <translation>شيكل (₪) إلى ‏‪SEK‬‏</translation>
    </message>
    <message>
        <source>Swedish kronor to new shekels</source>
        <translation>من الكرونة السويدية إلى الشيكل الجديد</translation>
    </message>
    <message>
        <source>New shekels to Swedish kronor</source>
        <translation>من الشيكل الجديد إلى الكرونة السويدية</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Swedish krona</source>
        <translation>يطلب سعر صرف جديدًا: كم شيكلًا جديدًا يساوي الكرونة السويدية الواحدة</translation>
    </message>
    <message>
        <source>ZAR to ₪Nis</source>
        <translation>‏‪ZAR‬‏ إلى شيكل (₪)</translation>
    </message>
    <message>
        <source>₪Nis to ZAR</source>
        <translation>شيكل (₪) إلى ‏‪ZAR‬‏</translation>
    </message>
    <message>
        <source>South African rand to new shekels</source>
        <translation>من الراند الجنوب أفريقي إلى الشيكل الجديد</translation>
    </message>
    <message>
        <source>New shekels to South African rand</source>
        <translation>من الشيكل الجديد إلى الراند الجنوب أفريقي</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one South African rand</source>
        <translation>يطلب سعر صرف جديدًا: كم شيكلًا جديدًا يساوي الراند الجنوب أفريقي الواحد</translation>
    </message>
    <message>
        <source>JOD to ₪Nis</source>
        <translation>‏‪JOD‬‏ إلى شيكل (₪)</translation>
    </message>
    <message>
        <source>₪Nis to JOD</source>
        <translation>شيكل (₪) إلى ‏‪JOD‬‏</translation>
    </message>
    <message>
        <source>Jordanian dinars to new shekels</source>
        <translation>من الدينار الأردني إلى الشيكل الجديد</translation>
    </message>
    <message>
        <source>New shekels to Jordanian dinars</source>
        <translation>من الشيكل الجديد إلى الدينار الأردني</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Jordanian dinar</source>
        <translation>يطلب سعر صرف جديدًا: كم شيكلًا جديدًا يساوي الدينار الأردني الواحد</translation>
    </message>
    <message>
        <source>EGP to ₪Nis</source>
        <translation>‏‪EGP‬‏ إلى شيكل (₪)</translation>
    </message>
    <message>
        <source>₪Nis to EGP</source>
        <translation>شيكل (₪) إلى ‏‪EGP‬‏</translation>
    </message>
    <message>
        <source>Egyptian pounds to new shekels</source>
        <translation>من الجنيه المصري إلى الشيكل الجديد</translation>
    </message>
    <message>
        <source>New shekels to Egyptian pounds</source>
        <translation>من الشيكل الجديد إلى الجنيه المصري</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Egyptian pound</source>
        <translation>يطلب سعر صرف جديدًا: كم شيكلًا جديدًا يساوي الجنيه المصري الواحد</translation>
    </message>
    <message>
        <source>LBP to ₪Nis</source>
        <translation>‏‪LBP‬‏ إلى شيكل (₪)</translation>
    </message>
    <message>
        <source>₪Nis to LBP</source>
        <translation>شيكل (₪) إلى ‏‪LBP‬‏</translation>
    </message>
    <message>
        <source>Lebanese pounds to new shekels</source>
        <translation>من الليرة اللبنانية إلى الشيكل الجديد</translation>
    </message>
    <message>
        <source>New shekels to Lebanese pounds</source>
        <translation>من الشيكل الجديد إلى الليرة اللبنانية</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Lebanese pound</source>
        <translation>يطلب سعر صرف جديدًا: كم شيكلًا جديدًا يساوي الليرة اللبنانية الواحدة</translation>
    </message>
    <message>
        <source>&amp;Currency</source>
        <translation>ال&amp;عملة</translation>
    </message>
    <message>
        <source>There is no rate of %1 yet: set one with Change or Today&apos;s Rate first.</source>
        <extracomment>%1 is the currency as a sentence writes it after an amount (&quot;€EUR&quot;).</extracomment>
        <translation>لا يوجد سعر لـ%1 بعد: حدِّد سعرًا أولًا بالزر «تغيير» أو «سعر اليوم».</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Every window</source>
        <translation>في كل نافذة</translation>
    </message>
    <message>
        <source>Open the first menu</source>
        <translation>فتح القائمة الأولى</translation>
    </message>
    <message>
        <source>Previous or next published day</source>
        <translation>اليوم السابق أو التالي الذي نُشر فيه سعر</translation>
    </message>
    <message>
        <source>First or last published day</source>
        <translation>أول أو آخر يوم نُشر فيه سعر</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>A week back or forward</source>
        <translation>أسبوع إلى الوراء أو إلى الأمام</translation>
    </message>
    <message>
        <source>The Day field&apos;s calendar</source>
        <translation>تقويم حقل التاريخ</translation>
    </message>
</context>
<context>
    <name>NumericError</name>
    <message>
        <source>Overflow</source>
        <translation>تجاوز السعة</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>القسمة على صفر</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>عدم تطابق الأنواع</translation>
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
        <translation>تعذّر جلب سعر اليوم: لا يوجد اتصال بالخادم ‏‪%1‬‏.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer was not a rate file.</source>
        <translation>تعذّر جلب سعر اليوم: لم يكن الرد ملف أسعار صرف.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the server answered with status %1.</source>
        <extracomment>%1 is the HTTP status, as 404.</extracomment>
        <translation>تعذّر جلب سعر اليوم: ردّ الخادم برمز الحالة ‏‪%1‬‏.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the address %1 is not one the program uses, as it is neither https nor on this computer.</source>
        <extracomment>%1 is the address as it was given.</extracomment>
        <translation>تعذّر جلب سعر اليوم: لا يستخدم البرنامج العنوان ‏‪%1‬‏، فهو ليس عنوان https وليس على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the address %1 is not one the program uses, as it is neither https nor on this computer.</source>
        <extracomment>%1 is the address as it was given.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: لا يستخدم البرنامج العنوان ‏‪%1‬‏، فهو ليس عنوان https وليس على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: there is no connection to %1.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: لا يوجد اتصال بالخادم ‏‪%1‬‏.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the server answered with status %1.</source>
        <extracomment>%1 is the HTTP status, as 404.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: ردّ الخادم برمز الحالة ‏‪%1‬‏.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the server sent the request on to %1, which is not an https address.</source>
        <extracomment>%1 is the address the server sent the request on to.</extracomment>
        <translation>تعذّر جلب سعر اليوم: أعاد الخادم توجيه الطلب إلى ‏‪%1‬‏، وهو ليس عنوان https.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the server sent the request on to %1, which is not an https address.</source>
        <extracomment>%1 is the address the server sent the request on to.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: أعاد الخادم توجيه الطلب إلى ‏‪%1‬‏، وهو ليس عنوان https.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer from %1 did not arrive whole.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>تعذّر جلب سعر اليوم: لم يصل الرد من ‏‪%1‬‏ كاملًا.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the answer from %1 did not arrive whole.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: لم يصل الرد من ‏‪%1‬‏ كاملًا.</translation>
    </message>
    <message numerus="yes">
        <source>Today&apos;s rate could not be fetched: it took longer than %n second(s).</source>
        <translation>
            <numerusform>تعذّر جلب سعر اليوم: استغرقت العملية أكثر من ‏‪%n‬‏&#xa0;ثانية.</numerusform>
            <numerusform>تعذّر جلب سعر اليوم: استغرقت العملية أكثر من ثانية&#xa0;واحدة.</numerusform>
            <numerusform>تعذّر جلب سعر اليوم: استغرقت العملية أكثر من ثانيتين.</numerusform>
            <numerusform>تعذّر جلب سعر اليوم: استغرقت العملية أكثر من ‏‪%n‬‏&#xa0;ثوانٍ.</numerusform>
            <numerusform>تعذّر جلب سعر اليوم: استغرقت العملية أكثر من ‏‪%n‬‏&#xa0;ثانية.</numerusform>
            <numerusform>تعذّر جلب سعر اليوم: استغرقت العملية أكثر من ‏‪%n‬‏&#xa0;ثانية.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The rates could not be fetched: it took longer than %n second(s).</source>
        <translation>
            <numerusform>تعذّر جلب أسعار الصرف: استغرقت العملية أكثر من ‏‪%n‬‏&#xa0;ثانية.</numerusform>
            <numerusform>تعذّر جلب أسعار الصرف: استغرقت العملية أكثر من ثانية&#xa0;واحدة.</numerusform>
            <numerusform>تعذّر جلب أسعار الصرف: استغرقت العملية أكثر من ثانيتين.</numerusform>
            <numerusform>تعذّر جلب أسعار الصرف: استغرقت العملية أكثر من ‏‪%n‬‏&#xa0;ثوانٍ.</numerusform>
            <numerusform>تعذّر جلب أسعار الصرف: استغرقت العملية أكثر من ‏‪%n‬‏&#xa0;ثانية.</numerusform>
            <numerusform>تعذّر جلب أسعار الصرف: استغرقت العملية أكثر من ‏‪%n‬‏&#xa0;ثانية.</numerusform>
        </translation>
    </message>
    <message>
        <source>The rates could not be fetched: the answer was not a rate file.</source>
        <translation>تعذّر جلب أسعار الصرف: لم يكن الرد ملف أسعار صرف.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer held no rate.</source>
        <translation>تعذّر جلب سعر اليوم: لم يتضمّن الرد أي سعر.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the bank published no rate in those days.</source>
        <translation>تعذّر جلب أسعار الصرف: لم ينشر البنك أي سعر في تلك الأيام.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the bank&apos;s latest rate is of %1, more than two weeks ago.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>تعذّر جلب سعر اليوم: آخر سعر نشره البنك يعود إلى ‏‫%1‬‏، أي إلى ما قبل أكثر من أسبوعين.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the bank&apos;s latest rate is of %1, more than two weeks ago.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: آخر سعر نشره البنك يعود إلى ‏‫%1‬‏، أي إلى ما قبل أكثر من أسبوعين.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer gives a rate of %1, a day still to come.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>تعذّر جلب سعر اليوم: يتضمّن الرد سعرًا بتاريخ ‏‫%1‬‏، وهو يوم لم يأتِ بعد.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the answer gives a rate of %1, a day still to come.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: يتضمّن الرد سعرًا بتاريخ ‏‫%1‬‏، وهو يوم لم يأتِ بعد.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the rate of %1 gives %2 new shekels for a dollar, outside 0.1 to 100.</source>
        <extracomment>%1 is a date, %2 a number of new shekels.</extracomment>
        <translation>تعذّر جلب سعر اليوم: السعر بتاريخ ‏‫%1‬‏ هو ‏‪%2‬‏&#xa0;₪ للدولار الواحد، وهذا خارج النطاق من 0.1 إلى 100.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the rate of %1 gives %2 new shekels for a dollar, outside 0.1 to 100.</source>
        <extracomment>%1 is a date, %2 a number of new shekels.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: السعر بتاريخ ‏‫%1‬‏ هو ‏‪%2‬‏&#xa0;₪ للدولار الواحد، وهذا خارج النطاق من 0.1 إلى 100.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: %1, the part of the program that fetches rates, is missing.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>تعذّر جلب سعر اليوم: ‏‪%1‬‏، وهو جزء البرنامج الذي يجلب أسعار الصرف، مفقود.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: %1, the part of the program that fetches rates, is missing.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: ‏‪%1‬‏، وهو جزء البرنامج الذي يجلبها، مفقود.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the certificate of %1 could not be verified.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>تعذّر جلب سعر اليوم: تعذّر التحقق من شهادة ‏‪%1‬‏.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the certificate of %1 could not be verified.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: تعذّر التحقق من شهادة ‏‪%1‬‏.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer was too large to be a rate file.</source>
        <translation>تعذّر جلب سعر اليوم: كان الرد أكبر من أن يكون ملف أسعار صرف.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the answer was too large to be a rate file.</source>
        <translation>تعذّر جلب أسعار الصرف: كان الرد أكبر من أن يكون ملف أسعار صرف.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer&apos;s rate of %1 could not be read.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>تعذّر جلب سعر اليوم: تعذّرت قراءة السعر بتاريخ ‏‫%1‬‏ في الرد.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the answer&apos;s rate of %1 could not be read.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: تعذّرت قراءة السعر بتاريخ ‏‫%1‬‏ في الرد.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: line %1 of the answer could not be read.</source>
        <extracomment>%1 is the number of a line of the answer, counted from 1.</extracomment>
        <translation>تعذّر جلب سعر اليوم: تعذّرت قراءة السطر ‏‪%1‬‏ من الرد.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: line %1 of the answer could not be read.</source>
        <extracomment>%1 is the number of a line of the answer, counted from 1.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: تعذّرت قراءة السطر ‏‪%1‬‏ من الرد.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: %1, the part of the program that fetches rates, is not run: others may change it.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>تعذّر جلب سعر اليوم: ‏‪%1‬‏، وهو جزء البرنامج الذي يجلب أسعار الصرف، لا يُشغَّل: قد يغيّره غيرك.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: %1, the part of the program that fetches rates, is not run: others may change it.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: ‏‪%1‬‏، وهو جزء البرنامج الذي يجلبها، لا يُشغَّل: قد يغيّره غيرك.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: %1, the part of the program that fetches rates, could not be started.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>تعذّر جلب سعر اليوم: ‏‪%1‬‏، وهو جزء البرنامج الذي يجلب أسعار الصرف، تعذّر تشغيله.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: %1, the part of the program that fetches rates, could not be started.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: ‏‪%1‬‏، وهو جزء البرنامج الذي يجلبها، تعذّر تشغيله.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: %1, the part of the program that fetches rates, stopped with an error.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>تعذّر جلب سعر اليوم: ‏‪%1‬‏، وهو جزء البرنامج الذي يجلب أسعار الصرف، توقّف بخطأ.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: %1, the part of the program that fetches rates, stopped with an error.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: ‏‪%1‬‏، وهو جزء البرنامج الذي يجلبها، توقّف بخطأ.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: %1, the part of the program that fetches rates, gave an answer this copy of the program cannot read.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>تعذّر جلب سعر اليوم: ‏‪%1‬‏، وهو جزء البرنامج الذي يجلب أسعار الصرف، أعطى جوابًا لا تستطيع هذه النسخة من البرنامج قراءته.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: %1, the part of the program that fetches rates, gave an answer this copy of the program cannot read.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: ‏‪%1‬‏، وهو جزء البرنامج الذي يجلبها، أعطى جوابًا لا تستطيع هذه النسخة من البرنامج قراءته.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the rate of %1 gives %2 new shekels for 1 %3, outside %4 to %5.</source>
        <extracomment>%1 is a date, %2 a number of new shekels, %3 the currency&apos;s code (as JPY), %4 and %5 the lowest and highest number of new shekels for one unit the program takes.</extracomment>
        <translation>تعذّر جلب سعر اليوم: السعر بتاريخ ‏‫%1‬‏ هو ‏‪%2‬‏&#xa0;₪ لكل ‏‪1 %3‬‏، وهذا خارج النطاق من ‏‪%4‬‏ إلى ‏‪%5‬‏.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the rate of %1 gives %2 new shekels for 1 %3, outside %4 to %5.</source>
        <extracomment>%1 is a date, %2 a number of new shekels, %3 the currency&apos;s code (as JPY), %4 and %5 the lowest and highest number of new shekels for one unit the program takes.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: السعر بتاريخ ‏‫%1‬‏ هو ‏‪%2‬‏&#xa0;₪ لكل ‏‪1 %3‬‏، وهذا خارج النطاق من ‏‪%4‬‏ إلى ‏‪%5‬‏.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the European Central Bank publishes no rate for %1, but the Bank of Israel does.</source>
        <extracomment>%1 is the currency&apos;s code, as JOD.</extracomment>
        <translation>تعذّر جلب سعر اليوم: لا ينشر البنك المركزي الأوروبي سعرًا لعملة ‏‪%1‬‏، لكن بنك إسرائيل ينشره.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the European Central Bank publishes no rate for %1, but the Bank of Israel does.</source>
        <extracomment>%1 is the currency&apos;s code, as JOD.</extracomment>
        <translation>تعذّر جلب أسعار الصرف: لا ينشر البنك المركزي الأوروبي سعرًا لعملة ‏‪%1‬‏، لكن بنك إسرائيل ينشره.</translation>
    </message>
</context>
<context>
    <name>RateHistory</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A day of the rate history and its rate in new shekels for one unit of the currency: &quot;12.12.2026: 3.6720&quot;.</extracomment>
        <translation>‏‫%1‬‏: ‏‪%2‬‏</translation>
    </message>
    <message>
        <source>Rates over time</source>
        <translation>تطوّر أسعار الصرف</translation>
    </message>
    <message numerus="yes">
        <source>%n rate(s) from %1 to %2: lowest %3 on %4, highest %5 on %6, latest %7 on %8.</source>
        <extracomment>%n rates of the days from %1 to %2, in new shekels for one unit of the currency; then the lowest rate and its day, the highest and its day, the latest and its day.</extracomment>
        <translation>
            <numerusform>‏‪%n‬‏&#xa0;سعر من ‏‫%1‬‏ إلى ‏‫%2‬‏: الأدنى ‏‪%3‬‏ في ‏‫%4‬‏، والأعلى ‏‪%5‬‏ في ‏‫%6‬‏، والأحدث ‏‪%7‬‏ في ‏‫%8‬‏.</numerusform>
            <numerusform>سعر&#xa0;واحد من ‏‫%1‬‏ إلى ‏‫%2‬‏: الأدنى ‏‪%3‬‏ في ‏‫%4‬‏، والأعلى ‏‪%5‬‏ في ‏‫%6‬‏، والأحدث ‏‪%7‬‏ في ‏‫%8‬‏.</numerusform>
            <numerusform>سعران من ‏‫%1‬‏ إلى ‏‫%2‬‏: الأدنى ‏‪%3‬‏ في ‏‫%4‬‏، والأعلى ‏‪%5‬‏ في ‏‫%6‬‏، والأحدث ‏‪%7‬‏ في ‏‫%8‬‏.</numerusform>
            <numerusform>‏‪%n‬‏&#xa0;أسعار من ‏‫%1‬‏ إلى ‏‫%2‬‏: الأدنى ‏‪%3‬‏ في ‏‫%4‬‏، والأعلى ‏‪%5‬‏ في ‏‫%6‬‏، والأحدث ‏‪%7‬‏ في ‏‫%8‬‏.</numerusform>
            <numerusform>‏‪%n‬‏&#xa0;سعرًا من ‏‫%1‬‏ إلى ‏‫%2‬‏: الأدنى ‏‪%3‬‏ في ‏‫%4‬‏، والأعلى ‏‪%5‬‏ في ‏‫%6‬‏، والأحدث ‏‪%7‬‏ في ‏‫%8‬‏.</numerusform>
            <numerusform>‏‪%n‬‏&#xa0;سعر من ‏‫%1‬‏ إلى ‏‫%2‬‏: الأدنى ‏‪%3‬‏ في ‏‫%4‬‏، والأعلى ‏‪%5‬‏ في ‏‫%6‬‏، والأحدث ‏‪%7‬‏ في ‏‫%8‬‏.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lowest %1</source>
        <extracomment>The lowest rate of the chart, marked on it.</extracomment>
        <translation>الأدنى ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>Highest %1</source>
        <extracomment>The highest rate of the chart, marked on it.</extracomment>
        <translation>الأعلى ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>Latest %1</source>
        <extracomment>The latest rate of the chart, marked on it.</extracomment>
        <translation>الأحدث ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>In use %1 ↑</source>
        <extracomment>The rate in use, above every rate of the chart.</extracomment>
        <translation>الحالي ‏‪%1‬‏ ↑</translation>
    </message>
    <message>
        <source>In use %1 ↓</source>
        <extracomment>The rate in use, below every rate of the chart.</extracomment>
        <translation>الحالي ‏‪%1‬‏ ↓</translation>
    </message>
    <message>
        <source>In use %1</source>
        <extracomment>The rate in use, drawn as a level line across the chart.</extracomment>
        <translation>الحالي ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>No rate was published on or before %1.</source>
        <extracomment>%1 is the day chosen.</extracomment>
        <translation>لم يُنشر أي سعر في ‏‫%1‬‏ أو قبله.</translation>
    </message>
    <message numerus="yes">
        <source>Fetching the rates of the last %n day(s)…</source>
        <translation>
            <numerusform>جارٍ جلب أسعار آخر ‏‪%n‬‏&#xa0;يوم…</numerusform>
            <numerusform>جارٍ جلب أسعار اليوم الأخير…</numerusform>
            <numerusform>جارٍ جلب أسعار آخر يومين…</numerusform>
            <numerusform>جارٍ جلب أسعار آخر ‏‪%n‬‏&#xa0;أيام…</numerusform>
            <numerusform>جارٍ جلب أسعار آخر ‏‪%n‬‏&#xa0;يومًا…</numerusform>
            <numerusform>جارٍ جلب أسعار آخر ‏‪%n‬‏&#xa0;يوم…</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetching the rates up to %1…</source>
        <extracomment>%1 is the day chosen; the rates of the days before it are fetched too.</extracomment>
        <translation>جارٍ جلب الأسعار حتى ‏‫%1‬‏…</translation>
    </message>
    <message>
        <source>Lowest, highest and latest %1</source>
        <extracomment>Every rate of the chart is the same (or there is only one), marked on its latest day.</extracomment>
        <translation>الأدنى والأعلى والأحدث ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>Lowest and latest %1</source>
        <extracomment>The latest rate of the chart is also its lowest, marked on it.</extracomment>
        <translation>الأدنى والأحدث ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>Highest and latest %1</source>
        <extracomment>The latest rate of the chart is also its highest, marked on it.</extracomment>
        <translation>الأعلى والأحدث ‏‪%1‬‏</translation>
    </message>
    <message>
        <source>That is not a day: type one as %1.</source>
        <extracomment>Said when the text typed in the Day field is not a whole day of the calendar (2026-02-30, or a day half typed); %1 is a day written as the field takes it.</extracomment>
        <translation>هذا ليس تاريخًا: اكتب التاريخ بالشكل ‏‫%1‬‏.</translation>
    </message>
    <message>
        <source>%1 is a day still to come.</source>
        <extracomment>Said when the day typed in the Day field is after today; %1 is that day.</extracomment>
        <translation>التاريخ ‏‫%1‬‏ لم يأتِ بعد.</translation>
    </message>
    <message>
        <source>The rates reach back only to %1.</source>
        <extracomment>Said when the day typed in the Day field is before %1, the first day whose rate can be chosen.</extracomment>
        <translation>لا تتوفر الأسعار إلا بدءًا من ‏‫%1‬‏.</translation>
    </message>
    <message>
        <source>Fetching the rates from %1 on…</source>
        <extracomment>%1 is the first day whose rate is fetched; the rates kept of the days before it are drawn.</extracomment>
        <translation>جارٍ جلب الأسعار بدءًا من ‏‫%1‬‏…</translation>
    </message>
    <message>
        <source>Shown are the rates kept earlier; those from %1 on may be missing.</source>
        <extracomment>Said when the rates from %1 on could not be fetched and the chart shows those kept from an earlier fetch; the sentence that says what went wrong follows on a line of its own.</extracomment>
        <translation>تُعرض الأسعار المحفوظة سابقًا، وقد تنقص الأسعار بدءًا من ‏‫%1‬‏.</translation>
    </message>
    <message>
        <source>Rate of %1: 1 %3 = %2 ₪Nis</source>
        <extracomment>%1 is a day, %2 the rate published for it: new shekels for one unit of the currency; %3 the currency as a sentence writes it after an amount (&quot;$USD&quot;, &quot;€EUR&quot;).</extracomment>
        <translation>السعر بتاريخ ‏‫%1‬‏: ‏‪1‬‏&#xa0;%3 = ‏‪%2‬‏&#xa0;₪</translation>
    </message>
    <message>
        <source>No rate was published on %1, a %2; the rate of %3 is in force: 1 %5 = %4 ₪Nis.</source>
        <extracomment>%1 is the day chosen and %2 its weekday, as &quot;Sunday&quot;; %3 is the last day before it with a rate, %4 that rate in new shekels for one unit of the currency; %5 the currency as a sentence writes it after an amount (&quot;$USD&quot;, &quot;€EUR&quot;).</extracomment>
        <translation>لم يُنشر سعر يوم %2 ‏‫%1‬‏؛ السعر الساري هو سعر ‏‫%3‬‏: ‏‪1‬‏&#xa0;%5 = ‏‪%4‬‏&#xa0;₪.</translation>
    </message>
    <message>
        <source>The rate of %1 has not been fetched yet.</source>
        <extracomment>%1 is the day chosen; neither its rate nor the rate in force on it has been fetched from the bank yet: the fetch is still running, or it failed.</extracomment>
        <translation>لم يُجلَب سعر ‏‫%1‬‏ بعد.</translation>
    </message>
</context>
<context>
    <name>RateHistoryDialog</name>
    <message>
        <source>Rate History</source>
        <translation>سجل أسعار الصرف</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>إعادة ال&amp;محاولة</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>التا&amp;ريخ:</translation>
    </message>
    <message>
        <source>&amp;Use This Rate</source>
        <translation>&amp;استخدام هذا السعر</translation>
    </message>
    <message>
        <source>Bank of Israel representative rates, %1</source>
        <extracomment>%1 is what a rate counts: &quot;in new shekels for one US dollar&quot;.</extracomment>
        <translation>أسعار الصرف التمثيلية لبنك إسرائيل، %1</translation>
    </message>
    <message>
        <source>European Central Bank reference rates, %1</source>
        <extracomment>%1 is what a rate counts: &quot;in new shekels for one US dollar&quot;.</extracomment>
        <translation>أسعار الصرف المرجعية للبنك المركزي الأوروبي، %1</translation>
    </message>
</context>
<context>
    <name>RateKeeping</name>
    <message>
        <source>Enter new currency please</source>
        <translation>يُرجى إدخال سعر صرف جديد</translation>
    </message>
    <message>
        <source>New Currency</source>
        <translation>سعر صرف جديد</translation>
    </message>
    <message>
        <source>The currency could not be read from<byte value="xd"/>
%1</source>
        <extracomment>%1 is the rate file&apos;s path.</extracomment>
        <translation>تعذّرت قراءة سعر الصرف من الملف<byte value="xd"/>
‏‪%1‬‏</translation>
    </message>
    <message>
        <source>The currency is too large.</source>
        <translation>سعر الصرف كبير جدًا.</translation>
    </message>
    <message>
        <source>The currency must be a number.</source>
        <translation>يجب أن يكون سعر الصرف عددًا.</translation>
    </message>
    <message>
        <source>The currency could not be saved to<byte value="xd"/>
%1<byte value="xd"/>
It holds only until the program ends.</source>
        <extracomment>%1 is the rate file&apos;s path.</extracomment>
        <translation>تعذّر حفظ سعر الصرف في الملف<byte value="xd"/>
‏‪%1‬‏<byte value="xd"/>
سيبقى السعر الجديد ساريًا حتى إغلاق البرنامج فقط.</translation>
    </message>
    <message>
        <source>The currency could not be read from<byte value="xd"/>
%1<byte value="xd"/>
It belongs to another user.</source>
        <extracomment>%1 is the rate file&apos;s path.</extracomment>
        <translation>تعذّرت قراءة سعر الصرف من الملف<byte value="xd"/>
‏‪%1‬‏<byte value="xd"/>
الملف يخصّ مستخدمًا آخر.</translation>
    </message>
</context>
<context>
    <name>RateOrigin</name>
    <message>
        <source>European Central Bank reference rate of %1</source>
        <extracomment>%1 is the day the bank published the rate for, as 2026-12-11.</extracomment>
        <translation>السعر المرجعي للبنك المركزي الأوروبي بتاريخ ‏‫%1‬‏</translation>
    </message>
    <message>
        <source>Entered by hand on %1</source>
        <extracomment>%1 is the day the user entered the rate, as 2026-12-12.</extracomment>
        <translation>أُدخل يدويًا بتاريخ ‏‫%1‬‏</translation>
    </message>
    <message>
        <source>Bank of Israel representative rate of %1</source>
        <extracomment>%1 is the day the bank published the rate for, as 2026-12-11.</extracomment>
        <translation>السعر التمثيلي لبنك إسرائيل بتاريخ ‏‫%1‬‏</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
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
        <translation>لا تُقبل إلا الأرقام 0–9 والمسافة والنقطة وإشارة السالب</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n&#xa0;سنة</numerusform>
            <numerusform>سنة&#xa0;واحدة</numerusform>
            <numerusform>سنتان</numerusform>
            <numerusform>%n&#xa0;سنوات</numerusform>
            <numerusform>%n&#xa0;سنة</numerusform>
            <numerusform>%n&#xa0;سنة</numerusform>
        </translation>
    </message>
    <message>
        <source>2 years</source>
        <comment>exactly two</comment>
        <translation>سنتان</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>سنوات</translation>
    </message>
    <message>
        <source>years</source>
        <translation>السنوات</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n&#xa0;شهر</numerusform>
            <numerusform>شهر&#xa0;واحد</numerusform>
            <numerusform>شهران</numerusform>
            <numerusform>%n&#xa0;أشهر</numerusform>
            <numerusform>%n&#xa0;شهرًا</numerusform>
            <numerusform>%n&#xa0;شهر</numerusform>
        </translation>
    </message>
    <message>
        <source>2 months</source>
        <comment>exactly two</comment>
        <translation>شهران</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>أشهر</translation>
    </message>
    <message>
        <source>months</source>
        <translation>الأشهر</translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n&#xa0;أسبوع</numerusform>
            <numerusform>أسبوع&#xa0;واحد</numerusform>
            <numerusform>أسبوعان</numerusform>
            <numerusform>%n&#xa0;أسابيع</numerusform>
            <numerusform>%n&#xa0;أسبوعًا</numerusform>
            <numerusform>%n&#xa0;أسبوع</numerusform>
        </translation>
    </message>
    <message>
        <source>2 weeks</source>
        <comment>exactly two</comment>
        <translation>أسبوعان</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>أسابيع</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>الأسابيع</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n&#xa0;يوم</numerusform>
            <numerusform>يوم&#xa0;واحد</numerusform>
            <numerusform>يومان</numerusform>
            <numerusform>%n&#xa0;أيام</numerusform>
            <numerusform>%n&#xa0;يومًا</numerusform>
            <numerusform>%n&#xa0;يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>2 days</source>
        <comment>exactly two</comment>
        <translation>يومان</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>أيام</translation>
    </message>
    <message>
        <source>days</source>
        <translation>الأيام</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n&#xa0;ساعة</numerusform>
            <numerusform>ساعة&#xa0;واحدة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>%n&#xa0;ساعات</numerusform>
            <numerusform>%n&#xa0;ساعة</numerusform>
            <numerusform>%n&#xa0;ساعة</numerusform>
        </translation>
    </message>
    <message>
        <source>2 hours</source>
        <comment>exactly two</comment>
        <translation>ساعتان</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>الساعات</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(s)</source>
        <translation>
            <numerusform>%n&#xa0;دقيقة</numerusform>
            <numerusform>دقيقة&#xa0;واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n&#xa0;دقائق</numerusform>
            <numerusform>%n&#xa0;دقيقة</numerusform>
            <numerusform>%n&#xa0;دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <comment>exactly two</comment>
        <translation>دقيقتان</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>الدقائق</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n&#xa0;ثانية</numerusform>
            <numerusform>ثانية&#xa0;واحدة</numerusform>
            <numerusform>ثانيتان</numerusform>
            <numerusform>%n&#xa0;ثوانٍ</numerusform>
            <numerusform>%n&#xa0;ثانية</numerusform>
            <numerusform>%n&#xa0;ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>2 seconds</source>
        <comment>exactly two</comment>
        <translation>ثانيتان</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>الثواني</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>last count, in figures</comment>
        <extracomment>Joins the last count of a time, written in figures, to those before it: &quot;1 hour, 2 Minutes&quot;. A language that says &quot;and&quot; before the last count writes it here.</extracomment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>last count, in words</comment>
        <extracomment>Joins the last count of a time, written in words, to those before it: &quot;1 hour, one Minute&quot; where a language spells the count out. A language that says &quot;and&quot; before the last count writes it here.</extracomment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the counts of a time, largest first: &quot;1 year, 2 months&quot;. A language that joins every count with &quot;and&quot; writes its &quot;and&quot; here.</extracomment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Closes the counts of a time into a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>You have to enter a value to convert<byte value="xd"/>
or the value you have entered is invalid</source>
        <translation>لم تُدخَل قيمة لتحويلها،<byte value="xd"/>
أو أن القيمة المُدخَلة غير صالحة.</translation>
    </message>
    <message>
        <source>You must select the fields you want to convert</source>
        <translation>يجب تحديد الحقول التي تريد تحويلها</translation>
    </message>
    <message>
        <source>The number %1 is too big/small.The maximum nuber of %2 is %3.<byte value="xd"/>
The minimum is 1</source>
        <extracomment>%1 is the amount as the user typed it, %2 the unit (&quot;years&quot;), %3 the largest amount.</extracomment>
        <translation>العدد ‏‪%1‬‏ خارج النطاق. الحد الأقصى لعدد %2 هو %3.<byte value="xd"/>
الحد الأدنى هو 1.</translation>
    </message>
    <message>
        <source>The total is too big to convert.</source>
        <translation>المجموع أكبر من أن يُحوَّل.</translation>
    </message>
</context>
<context>
    <name>WindowFrame</name>
    <message>
        <source>Temprature converter</source>
        <translation>محوّل درجات الحرارة</translation>
    </message>
    <message>
        <source>&amp;Temperature converneter</source>
        <translation>محوّل &amp;درجات الحرارة</translation>
    </message>
    <message>
        <source>Number to Time Converter</source>
        <translation>محوّل العدد إلى وقت</translation>
    </message>
    <message>
        <source>&amp;Temperature converter</source>
        <translation>محوّل &amp;درجات الحرارة</translation>
    </message>
    <message>
        <source>Currency Converter</source>
        <translation>محوّل العملات</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Numbers to Time converter</source>
        <translation>محوّل العدد إلى &amp;وقت</translation>
    </message>
    <message>
        <source>&amp;Currency converter</source>
        <translation>محوّل ال&amp;عملات</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;About Converter</source>
        <translation>&amp;حول المحوّل</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;اختصارات لوحة المفاتيح</translation>
    </message>
</context>
</TS>
