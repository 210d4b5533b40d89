<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BuilderContext</name>
    <message>
        <source>Add the file %1 to the project?</source>
        <translation>Добавить файл %1 к проекту?</translation>
    </message>
</context>
<context>
    <name>BuilderDialog</name>
    <message>
        <source>Choose a colour</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Wizard: %1</source>
        <translation>Мастер: %1</translation>
    </message>
</context>
<context>
    <name>ComponentPalette</name>
    <message>
        <source>Could not load the collections: the list %1 is missing or names no collection.</source>
        <translation>Ошибка при загрузке коллекций: список %1 отсутствует или не называет ни одной коллекции.</translation>
    </message>
    <message>
        <source>Could not load the collection %1: the file is missing or unreadable, holds no component, or its picture strip is not a bitmap.</source>
        <translation>Ошибка при загрузке коллекции %1: файл отсутствует или не читается, не содержит компонентов, или его полоса картинок не является точечным рисунком.</translation>
    </message>
</context>
<context>
    <name>ConsoleSafety</name>
    <message>
        <source>The command tries to write a file outside the page&apos;s and the project&apos;s folders:
%1
Allow the write?</source>
        <translation>Команда пытается записать файл вне папки страницы и проекта:
%1
Разрешить запись?</translation>
    </message>
</context>
<context>
    <name>ConsoleSheet</name>
    <message>
        <source>Exec</source>
        <translation>Выполнить</translation>
    </message>
</context>
<context>
    <name>DecorPage</name>
    <message>
        <source>Pre-defined values</source>
        <translation>Предопределённые значения</translation>
    </message>
    <message>
        <source>...and do not change here</source>
        <translation>...и не изменять здесь</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Use stylesheets</source>
        <translation>Использовать таблицы стилей</translation>
    </message>
    <message>
        <source>Style sheets files (*.css)</source>
        <translation>Файлы таблиц стилей (*.css)</translation>
    </message>
    <message>
        <source>Do not change selected CSS file</source>
        <translation>Не изменять выбранный файл CSS</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Web images (jpeg, png, gif) (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Веб-картинки (jpeg, png, gif) (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Default (X,Y)</source>
        <translation>По умолчанию (X,Y)</translation>
    </message>
    <message>
        <source>Horizontal (X)</source>
        <translation>По горизонтали (X)</translation>
    </message>
    <message>
        <source>Vertical (Y)</source>
        <translation>По вертикали (Y)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>No scroll</source>
        <translation>Без прокрутки</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Картинка:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Положение:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>0 = default</source>
        <translation>0 = по умолчанию</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>(0 = default)</source>
        <translation>(0 = по умолчанию)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Unvisited:</source>
        <translation>Непосещённые:</translation>
    </message>
    <message>
        <source>Visited:</source>
        <translation>Посещённые:</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>Активные:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Выделенные:</translation>
    </message>
    <message>
        <source>Underline links</source>
        <translation>Подчёркивать ссылки</translation>
    </message>
    <message>
        <source>Selected - reverse </source>
        <translation>Выделенные - наоборот </translation>
    </message>
    <message>
        <source>Browse results in</source>
        <translation>Просмотреть результат в</translation>
    </message>
    <message>
        <source>Place CSS in a separate file</source>
        <translation>Поместить CSS в отдельный файл</translation>
    </message>
    <message>
        <source>Hyperlinks</source>
        <translation>Гиперссылки</translation>
    </message>
</context>
<context>
    <name>EScriptParser</name>
    <message>
        <source>Expression nested too deeply</source>
        <translation>Слишком глубокая вложенность выражения</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Деление на ноль</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Переполнение при вычислении с плавающей точкой</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number</source>
        <translation>&apos;%1&apos; не является числом</translation>
    </message>
    <message>
        <source>String too long: more than %1 characters</source>
        <translation>Слишком длинная строка: больше %1 символов</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Синтаксическая ошибка</translation>
    </message>
    <message>
        <source>Unclosed brackets</source>
        <translation>Незакрытые скобки</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Ошибка ввода</translation>
    </message>
    <message>
        <source>Bad string operation</source>
        <translation>Недопустимая операция со строкой</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Overwrite the existing file %1?</source>
        <translation>Перезаписать существующий файл %1?</translation>
    </message>
    <message>
        <source>Could not load the file %1</source>
        <translation>Ошибка при загрузке файла %1</translation>
    </message>
    <message>
        <source>Could not save the file %1</source>
        <translation>Ошибка при сохранении файла %1</translation>
    </message>
    <message>
        <source>Could not write the file %1</source>
        <translation>Не удалось записать файл %1</translation>
    </message>
    <message>
        <source>Could not copy the file %1 to %2</source>
        <translation>Ошибка при копировании файла %1 в %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Не удалось создать папку %1</translation>
    </message>
    <message>
        <source>The file %1 was not found.</source>
        <translation>Файл %1 не найден.</translation>
    </message>
    <message>
        <source>The file %1 is already open.</source>
        <translation>Файл %1 уже загружен.</translation>
    </message>
</context>
<context>
    <name>FileWizard</name>
    <message>
        <source>Hello!</source>
        <translation>Здравствуйте!</translation>
    </message>
    <message>
        <source>Unvisited link</source>
        <translation>Непосещённая ссылка</translation>
    </message>
    <message>
        <source>This is a %1 sample output.</source>
        <translation>Так выглядит страница, сделанная в %1.</translation>
    </message>
</context>
<context>
    <name>InsertImage</name>
    <message>
        <source>The file %1 is already in the page&apos;s folder. Replace it?
(&quot;No&quot; keeps a copy under another name)</source>
        <translation>Файл %1 уже есть в папке страницы. Заменить его?
(&quot;Нет&quot; - сохранить копию под другим именем)</translation>
    </message>
</context>
<context>
    <name>JsBuilder</name>
    <message>
        <source>Could not read the script templates in %1.
The program may not be installed completely.</source>
        <translation>Ошибка при попытке доступа к шаблонам в %1.
Возможно, программа установлена не полностью.</translation>
    </message>
</context>
<context>
    <name>MastersRegistry</name>
    <message>
        <source>The wizard &quot;%1&quot; is not available yet.</source>
        <translation>Мастер &quot;%1&quot; пока недоступен.</translation>
    </message>
</context>
<context>
    <name>MemoryHost</name>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Save the changes to the file %1?</source>
        <translation>Сохранить изменения в файл %1?</translation>
    </message>
    <message>
        <source>The file %1 was not closed.</source>
        <translation>Ошибка при закрытии файла %1</translation>
    </message>
    <message>
        <source>The page has no file name to save it under.</source>
        <translation>У страницы нет имени файла, под которым её сохранить.</translation>
    </message>
</context>
<context>
    <name>NewFile</name>
    <message>
        <source>Enter a valid file name before going on.</source>
        <translation>Прежде чем продолжить, укажите правильное имя файла!</translation>
    </message>
    <message>
        <source>Files outside the template&apos;s folder are not copied:
%1</source>
        <translation>Файлы вне папки шаблона не копируются:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Add the %n associated file(s) to the project?</source>
        <translation>
            <numerusform>Добавить %n связанный файл к проекту?</numerusform>
            <numerusform>Добавить %n связанных файла к проекту?</numerusform>
            <numerusform>Добавить %n связанных файлов к проекту?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewProjAdopt</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist. Choose the folder of the site.</source>
        <translation>Папка &quot;%1&quot; не существует. Выберите папку сайта.</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; could not be written: %2</source>
        <translation>Не удалось записать файл проекта &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Left out of the project:
%1</source>
        <translation>Не вошло в проект:
%1</translation>
    </message>
</context>
<context>
    <name>NewProject</name>
    <message>
        <source>Create the folder %1?</source>
        <translation>Создать директорию %1?</translation>
    </message>
    <message>
        <source>Template</source>
        <comment>the alias and folder of a new project&apos;s template root</comment>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>The frame name &quot;%1&quot; is used twice; frame names must be unique.</source>
        <translation>Имя фрейма &quot;%1&quot; использовано дважды. Имена фреймов должны быть уникальны!</translation>
    </message>
    <message numerus="yes">
        <source>No file name is given for the frame(s) %1.
Continue?</source>
        <translation>
            <numerusform>Для фрейма %1 имя файла не указано.
Продолжить?</numerusform>
            <numerusform>Для фреймов %1 имя файла не указано.
Продолжить?</numerusform>
            <numerusform>Для фреймов %1 имя файла не указано.
Продолжить?</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not add the file %1 to the project.</source>
        <translation>Не удалось добавить файл %1 к проекту.</translation>
    </message>
    <message>
        <source>Build your web sites with %1!</source>
        <translation>Для создания сайтов используйте %1!</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>the name of a project given none</comment>
        <translation>Без названия</translation>
    </message>
</context>
<context>
    <name>PackFile</name>
    <message>
        <source>Unknown</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Untitled</source>
        <comment>a collection named nowhere</comment>
        <translation>Без названия</translation>
    </message>
</context>
<context>
    <name>PreviewFile</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
</context>
<context>
    <name>ProjectProperties</name>
    <message>
        <source>The project has no template root.</source>
        <translation>В проекте нет корня шаблонов.</translation>
    </message>
    <message>
        <source>Apply the changes to every root of the project?</source>
        <translation>Применить изменения ко всем корням проекта?</translation>
    </message>
</context>
<context>
    <name>RootWizard</name>
    <message>
        <source>Russian</source>
        <comment>a site&apos;s language</comment>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Mark every file of the root &quot;%1&quot; for uploading?</source>
        <translation>Изменить &quot;Загружаемый&quot; атрибут для всех файлов корня &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>ShippedData</name>
    <message>
        <source>HTML</source>
        <comment>packages/tags.kpk</comment>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML tags: text formatting, headings, paragraphs and breaks, lists, tables, links, images, forms</source>
        <comment>packages/tags.kpk</comment>
        <translation>Теги HTML: оформление текста, заголовки, абзацы и переносы, списки, таблицы, ссылки, картинки, формы</translation>
    </message>
    <message>
        <source>Characters</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символы</translation>
    </message>
    <message>
        <source>Characters and HTML entities</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символы и мнемоники HTML</translation>
    </message>
    <message>
        <source>Wizards</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастера</translation>
    </message>
    <message>
        <source>HTML wizards and colours</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастера HTML и цвета</translation>
    </message>
    <message>
        <source>&amp;Non-breaking space</source>
        <comment>packages/chars.kpk</comment>
        <translation>&amp;Неразрывный пробел</translation>
    </message>
    <message>
        <source>Non-breaking space: the entity &amp;nbsp; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Неразрывный пробел: мнемоника &amp;nbsp; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Less-than sign</source>
        <comment>packages/chars.kpk</comment>
        <translation>Знак «&amp;меньше»</translation>
    </message>
    <message>
        <source>Character &lt;: the entity &amp;lt; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ &lt;: мнемоника &amp;lt; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Greater-than sign</source>
        <comment>packages/chars.kpk</comment>
        <translation>Знак «&amp;больше»</translation>
    </message>
    <message>
        <source>Character &gt;: the entity &amp;gt; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ &gt;: мнемоника &amp;gt; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Ampersand</source>
        <comment>packages/chars.kpk</comment>
        <translation>&amp;Амперсанд</translation>
    </message>
    <message>
        <source>Character &amp;: the entity &amp;amp; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ &amp;: мнемоника &amp;amp; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Quotation mark</source>
        <comment>packages/chars.kpk</comment>
        <translation>&amp;Кавычка</translation>
    </message>
    <message>
        <source>Character &quot;: the entity &amp;quot; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ &quot;: мнемоника &amp;quot; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Copyright sign</source>
        <comment>packages/chars.kpk</comment>
        <translation>Знак авторского &amp;права</translation>
    </message>
    <message>
        <source>Character ©: the entity &amp;copy; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ ©: мнемоника &amp;copy; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Registered sign</source>
        <comment>packages/chars.kpk</comment>
        <translation>Знак &amp;охраны товарного знака</translation>
    </message>
    <message>
        <source>Character ®: the entity &amp;reg; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ ®: мнемоника &amp;reg; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Trade mark sign</source>
        <comment>packages/chars.kpk</comment>
        <translation>&amp;Товарный знак</translation>
    </message>
    <message>
        <source>Character ™: the entity &amp;trade; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ ™: мнемоника &amp;trade; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Section sign</source>
        <comment>packages/chars.kpk</comment>
        <translation>Знак &amp;параграфа</translation>
    </message>
    <message>
        <source>Character §: the entity &amp;sect; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ §: мнемоника &amp;sect; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Degree sign</source>
        <comment>packages/chars.kpk</comment>
        <translation>Знак &amp;градуса</translation>
    </message>
    <message>
        <source>Character °: the entity &amp;deg; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ °: мнемоника &amp;deg; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Plus-minus sign</source>
        <comment>packages/chars.kpk</comment>
        <translation>Знак п&amp;люс-минус</translation>
    </message>
    <message>
        <source>Character ±: the entity &amp;plusmn; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ ±: мнемоника &amp;plusmn; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Multiplication sign</source>
        <comment>packages/chars.kpk</comment>
        <translation>Знак &amp;умножения</translation>
    </message>
    <message>
        <source>Character ×: the entity &amp;times; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ ×: мнемоника &amp;times; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Euro sign</source>
        <comment>packages/chars.kpk</comment>
        <translation>Знак &amp;евро</translation>
    </message>
    <message>
        <source>Character €: the entity &amp;euro; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ €: мнемоника &amp;euro; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Left angle quotes</source>
        <comment>packages/chars.kpk</comment>
        <translation>&amp;Левая кавычка-ёлочка</translation>
    </message>
    <message>
        <source>Character «: the entity &amp;laquo; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ «: мнемоника &amp;laquo; в позицию курсора</translation>
    </message>
    <message>
        <source>Ri&amp;ght angle quotes</source>
        <comment>packages/chars.kpk</comment>
        <translation>П&amp;равая кавычка-ёлочка</translation>
    </message>
    <message>
        <source>Character »: the entity &amp;raquo; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ »: мнемоника &amp;raquo; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Em dash</source>
        <comment>packages/chars.kpk</comment>
        <translation>&amp;Длинное тире</translation>
    </message>
    <message>
        <source>Character —: the entity &amp;mdash; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ —: мнемоника &amp;mdash; в позицию курсора</translation>
    </message>
    <message>
        <source>E&amp;n dash</source>
        <comment>packages/chars.kpk</comment>
        <translation>&amp;Короткое тире</translation>
    </message>
    <message>
        <source>Character –: the entity &amp;ndash; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ –: мнемоника &amp;ndash; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Ellipsis</source>
        <comment>packages/chars.kpk</comment>
        <translation>&amp;Многоточие</translation>
    </message>
    <message>
        <source>Character …: the entity &amp;hellip; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ …: мнемоника &amp;hellip; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Bullet</source>
        <comment>packages/chars.kpk</comment>
        <translation>&amp;Жирная точка</translation>
    </message>
    <message>
        <source>Character •: the entity &amp;bull; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ •: мнемоника &amp;bull; в позицию курсора</translation>
    </message>
    <message>
        <source>M&amp;iddle dot</source>
        <comment>packages/chars.kpk</comment>
        <translation>&amp;Средняя точка</translation>
    </message>
    <message>
        <source>Character ·: the entity &amp;middot; at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символ ·: мнемоника &amp;middot; в позицию курсора</translation>
    </message>
    <message>
        <source>Symbols to &amp;HTML</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символы в &amp;HTML</translation>
    </message>
    <message>
        <source>Symbols to HTML: &lt; &gt; space © &quot; ® ™ of the selection to their entities</source>
        <comment>packages/chars.kpk</comment>
        <translation>Символы в HTML: &lt; &gt; пробел © &quot; ® ™ в выделении заменяются мнемониками</translation>
    </message>
    <message>
        <source>HTML to s&amp;ymbols</source>
        <comment>packages/chars.kpk</comment>
        <translation>HTML в с&amp;имволы</translation>
    </message>
    <message>
        <source>HTML to Symbols: the entities of the selection back to their characters</source>
        <comment>packages/chars.kpk</comment>
        <translation>HTML в символы: мнемоники в выделении заменяются их символами</translation>
    </message>
    <message>
        <source>Current &amp;date</source>
        <comment>packages/chars.kpk</comment>
        <translation>Текущая д&amp;ата</translation>
    </message>
    <message>
        <source>Today&apos;s date at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Сегодняшняя дата в позицию курсора</translation>
    </message>
    <message>
        <source>Current ti&amp;me</source>
        <comment>packages/chars.kpk</comment>
        <translation>Текущее &amp;время</translation>
    </message>
    <message>
        <source>The current time at the caret</source>
        <comment>packages/chars.kpk</comment>
        <translation>Текущее время в позицию курсора</translation>
    </message>
    <message>
        <source>New collection</source>
        <comment>packages/default.kpk</comment>
        <translation>Новая коллекция</translation>
    </message>
    <message>
        <source>A starting point: text formatting tags</source>
        <comment>packages/default.kpk</comment>
        <translation>Заготовка: теги оформления текста</translation>
    </message>
    <message>
        <source>&amp;Fixed-width text</source>
        <comment>packages/default.kpk</comment>
        <translation>&amp;Моноширинный текст</translation>
    </message>
    <message>
        <source>Fixed-width text: &lt;TT&gt; and &lt;/TT&gt; around the selection</source>
        <comment>packages/default.kpk</comment>
        <translation>Моноширинный текст: &lt;TT&gt; и &lt;/TT&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>&amp;Superscript</source>
        <comment>packages/default.kpk</comment>
        <translation>&amp;Верхний индекс</translation>
    </message>
    <message>
        <source>Superscript: &lt;SUP&gt; and &lt;/SUP&gt; around the selection</source>
        <comment>packages/default.kpk</comment>
        <translation>Верхний индекс: &lt;SUP&gt; и &lt;/SUP&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Su&amp;bscript</source>
        <comment>packages/default.kpk</comment>
        <translation>&amp;Нижний индекс</translation>
    </message>
    <message>
        <source>Subscript: &lt;SUB&gt; and &lt;/SUB&gt; around the selection</source>
        <comment>packages/default.kpk</comment>
        <translation>Нижний индекс: &lt;SUB&gt; и &lt;/SUB&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Полужирный</translation>
    </message>
    <message>
        <source>Bold text: &lt;B&gt; and &lt;/B&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Полужирный текст: &lt;B&gt; и &lt;/B&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Курсив</translation>
    </message>
    <message>
        <source>Italic text: &lt;I&gt; and &lt;/I&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Курсив: &lt;I&gt; и &lt;/I&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <comment>packages/tags.kpk</comment>
        <translation>П&amp;одчёркнутый</translation>
    </message>
    <message>
        <source>Underlined text: &lt;U&gt; and &lt;/U&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Подчёркнутый текст: &lt;U&gt; и &lt;/U&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>S&amp;trike</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Зачёркнутый</translation>
    </message>
    <message>
        <source>Struck-out text: &lt;S&gt; and &lt;/S&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Зачёркнутый текст: &lt;S&gt; и &lt;/S&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>&amp;Fixed width</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Моноширинный</translation>
    </message>
    <message>
        <source>Fixed-width text: &lt;TT&gt; and &lt;/TT&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Моноширинный текст: &lt;TT&gt; и &lt;/TT&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Su&amp;perscript</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Верхний индекс</translation>
    </message>
    <message>
        <source>Superscript: &lt;SUP&gt; and &lt;/SUP&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Верхний индекс: &lt;SUP&gt; и &lt;/SUP&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Su&amp;bscript</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Нижний индекс</translation>
    </message>
    <message>
        <source>Subscript: &lt;SUB&gt; and &lt;/SUB&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Нижний индекс: &lt;SUB&gt; и &lt;/SUB&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>&amp;Emphasis</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Выделение</translation>
    </message>
    <message>
        <source>Emphasis: &lt;EM&gt; and &lt;/EM&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Выделение: &lt;EM&gt; и &lt;/EM&gt; вокруг выделенного текста</translation>
    </message>
    <message>
        <source>St&amp;rong</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Сильное выделение</translation>
    </message>
    <message>
        <source>Strong emphasis: &lt;STRONG&gt; and &lt;/STRONG&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Сильное выделение: &lt;STRONG&gt; и &lt;/STRONG&gt; вокруг выделенного текста</translation>
    </message>
    <message>
        <source>&amp;Code</source>
        <comment>packages/tags.kpk</comment>
        <translation>Ко&amp;д</translation>
    </message>
    <message>
        <source>Program code: &lt;CODE&gt; and &lt;/CODE&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Программный код: &lt;CODE&gt; и &lt;/CODE&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Heading &amp;1</source>
        <comment>packages/tags.kpk</comment>
        <translation>Заголовок &amp;1</translation>
    </message>
    <message>
        <source>Heading 1: &lt;H1&gt; and &lt;/H1&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Заголовок 1: &lt;H1&gt; и &lt;/H1&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Heading &amp;2</source>
        <comment>packages/tags.kpk</comment>
        <translation>Заголовок &amp;2</translation>
    </message>
    <message>
        <source>Heading 2: &lt;H2&gt; and &lt;/H2&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Заголовок 2: &lt;H2&gt; и &lt;/H2&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Heading &amp;3</source>
        <comment>packages/tags.kpk</comment>
        <translation>Заголовок &amp;3</translation>
    </message>
    <message>
        <source>Heading 3: &lt;H3&gt; and &lt;/H3&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Заголовок 3: &lt;H3&gt; и &lt;/H3&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Heading &amp;4</source>
        <comment>packages/tags.kpk</comment>
        <translation>Заголовок &amp;4</translation>
    </message>
    <message>
        <source>Heading 4: &lt;H4&gt; and &lt;/H4&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Заголовок 4: &lt;H4&gt; и &lt;/H4&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Heading &amp;5</source>
        <comment>packages/tags.kpk</comment>
        <translation>Заголовок &amp;5</translation>
    </message>
    <message>
        <source>Heading 5: &lt;H5&gt; and &lt;/H5&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Заголовок 5: &lt;H5&gt; и &lt;/H5&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Heading &amp;6</source>
        <comment>packages/tags.kpk</comment>
        <translation>Заголовок &amp;6</translation>
    </message>
    <message>
        <source>Heading 6: &lt;H6&gt; and &lt;/H6&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Заголовок 6: &lt;H6&gt; и &lt;/H6&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>&amp;Paragraph</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Абзац</translation>
    </message>
    <message>
        <source>Paragraph: &lt;P&gt; and &lt;/P&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Абзац: &lt;P&gt; и &lt;/P&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Paragraph, &amp;left</source>
        <comment>packages/tags.kpk</comment>
        <translation>Абзац по &amp;левому краю</translation>
    </message>
    <message>
        <source>Paragraph aligned left: &lt;P ALIGN=left&gt; and &lt;/P&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Абзац по левому краю: &lt;P ALIGN=left&gt; и &lt;/P&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Paragraph, c&amp;entred</source>
        <comment>packages/tags.kpk</comment>
        <translation>Абзац по &amp;центру</translation>
    </message>
    <message>
        <source>Centred paragraph: &lt;P ALIGN=center&gt; and &lt;/P&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Абзац по центру: &lt;P ALIGN=center&gt; и &lt;/P&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Paragraph, r&amp;ight</source>
        <comment>packages/tags.kpk</comment>
        <translation>Абзац по п&amp;равому краю</translation>
    </message>
    <message>
        <source>Paragraph aligned right: &lt;P ALIGN=right&gt; and &lt;/P&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Абзац по правому краю: &lt;P ALIGN=right&gt; и &lt;/P&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Paragraph, &amp;justified</source>
        <comment>packages/tags.kpk</comment>
        <translation>Абзац по &amp;ширине</translation>
    </message>
    <message>
        <source>Justified paragraph: &lt;P ALIGN=justify&gt; and &lt;/P&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Абзац по ширине: &lt;P ALIGN=justify&gt; и &lt;/P&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Line brea&amp;k</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Перенос строки</translation>
    </message>
    <message>
        <source>Line break: &lt;BR&gt; at the caret</source>
        <comment>packages/tags.kpk</comment>
        <translation>Перенос строки: &lt;BR&gt; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Horizontal rule</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Горизонтальная линия</translation>
    </message>
    <message>
        <source>Horizontal rule: &lt;HR&gt; at the caret</source>
        <comment>packages/tags.kpk</comment>
        <translation>Горизонтальная линия: &lt;HR&gt; в позицию курсора</translation>
    </message>
    <message>
        <source>Pre&amp;formatted</source>
        <comment>packages/tags.kpk</comment>
        <translation>Пред&amp;форматированный</translation>
    </message>
    <message>
        <source>Preformatted text: &lt;PRE&gt; and &lt;/PRE&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Предформатированный текст: &lt;PRE&gt; и &lt;/PRE&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>&amp;Quotation</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Цитата</translation>
    </message>
    <message>
        <source>Block quotation: &lt;BLOCKQUOTE&gt; and &lt;/BLOCKQUOTE&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Блочная цитата: &lt;BLOCKQUOTE&gt; и &lt;/BLOCKQUOTE&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Блок</translation>
    </message>
    <message>
        <source>Division: &lt;DIV&gt; and &lt;/DIV&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Блок: &lt;DIV&gt; и &lt;/DIV&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Co&amp;mment</source>
        <comment>packages/tags.kpk</comment>
        <translation>Ко&amp;мментарий</translation>
    </message>
    <message>
        <source>Comment: &lt;!-- and --&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Комментарий: &lt;!-- и --&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Bulleted &amp;list</source>
        <comment>packages/tags.kpk</comment>
        <translation>Маркированный с&amp;писок</translation>
    </message>
    <message>
        <source>Bulleted list: &lt;UL&gt; with one &lt;LI&gt; item holding the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Маркированный список: &lt;UL&gt; с одним пунктом &lt;LI&gt;, в котором выделенный текст</translation>
    </message>
    <message>
        <source>&amp;Numbered list</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Нумерованный список</translation>
    </message>
    <message>
        <source>Numbered list: &lt;OL&gt; with one &lt;LI&gt; item holding the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Нумерованный список: &lt;OL&gt; с одним пунктом &lt;LI&gt;, в котором выделенный текст</translation>
    </message>
    <message>
        <source>List i&amp;tem</source>
        <comment>packages/tags.kpk</comment>
        <translation>Пу&amp;нкт списка</translation>
    </message>
    <message>
        <source>List item: &lt;LI&gt; and &lt;/LI&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Пункт списка: &lt;LI&gt; и &lt;/LI&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Definition list</source>
        <comment>packages/tags.kpk</comment>
        <translation>Список определений</translation>
    </message>
    <message>
        <source>Definition list: &lt;DL&gt; with a &lt;DT&gt; term holding the selection and its &lt;DD&gt;</source>
        <comment>packages/tags.kpk</comment>
        <translation>Список определений: &lt;DL&gt; с термином &lt;DT&gt;, в котором выделенный текст, и его &lt;DD&gt;</translation>
    </message>
    <message>
        <source>T&amp;able</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Таблица</translation>
    </message>
    <message>
        <source>Table: &lt;TABLE&gt; with one row and one cell holding the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Таблица: &lt;TABLE&gt; из одной строки и одной ячейки, в которой выделенный текст</translation>
    </message>
    <message>
        <source>Table &amp;row</source>
        <comment>packages/tags.kpk</comment>
        <translation>Ст&amp;рока таблицы</translation>
    </message>
    <message>
        <source>Table row: &lt;TR&gt; and &lt;/TR&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Строка таблицы: &lt;TR&gt; и &lt;/TR&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Table &amp;cell</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Ячейка таблицы</translation>
    </message>
    <message>
        <source>Table cell: &lt;TD&gt; and &lt;/TD&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Ячейка таблицы: &lt;TD&gt; и &lt;/TD&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Header cell</source>
        <comment>packages/tags.kpk</comment>
        <translation>Ячейка заголовка</translation>
    </message>
    <message>
        <source>Table header cell: &lt;TH&gt; and &lt;/TH&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Ячейка заголовка таблицы: &lt;TH&gt; и &lt;/TH&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Lin&amp;k</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Ссылка</translation>
    </message>
    <message>
        <source>Link: &lt;A HREF=&quot;&quot;&gt; and &lt;/A&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Ссылка: &lt;A HREF=&quot;&quot;&gt; и &lt;/A&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Anc&amp;hor</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Якорь</translation>
    </message>
    <message>
        <source>Anchor: &lt;A NAME=&quot;&quot;&gt; and &lt;/A&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Якорь: &lt;A NAME=&quot;&quot;&gt; и &lt;/A&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>&amp;Mail link</source>
        <comment>packages/tags.kpk</comment>
        <translation>Ссылка на &amp;почту</translation>
    </message>
    <message>
        <source>Mail link: &lt;A HREF=&quot;mailto:&quot;&gt; and &lt;/A&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Ссылка на почтовый адрес: &lt;A HREF=&quot;mailto:&quot;&gt; и &lt;/A&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Ima&amp;ge</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Картинка</translation>
    </message>
    <message>
        <source>Image: &lt;IMG SRC=&quot;&quot; ALT=&quot;&quot;&gt; at the caret</source>
        <comment>packages/tags.kpk</comment>
        <translation>Картинка: &lt;IMG SRC=&quot;&quot; ALT=&quot;&quot;&gt; в позицию курсора</translation>
    </message>
    <message>
        <source>F&amp;orm</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Форма</translation>
    </message>
    <message>
        <source>Form: &lt;FORM ACTION=&quot;&quot; METHOD=&quot;post&quot;&gt; and &lt;/FORM&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Форма: &lt;FORM ACTION=&quot;&quot; METHOD=&quot;post&quot;&gt; и &lt;/FORM&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Text &amp;field</source>
        <comment>packages/tags.kpk</comment>
        <translation>Текстовое &amp;поле</translation>
    </message>
    <message>
        <source>Text field: &lt;INPUT TYPE=&quot;text&quot; NAME=&quot;&quot; VALUE=&quot;&quot;&gt; at the caret</source>
        <comment>packages/tags.kpk</comment>
        <translation>Текстовое поле: &lt;INPUT TYPE=&quot;text&quot; NAME=&quot;&quot; VALUE=&quot;&quot;&gt; в позицию курсора</translation>
    </message>
    <message>
        <source>Check bo&amp;x</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Флажок</translation>
    </message>
    <message>
        <source>Check box: &lt;INPUT TYPE=&quot;checkbox&quot; NAME=&quot;&quot; VALUE=&quot;1&quot;&gt; at the caret</source>
        <comment>packages/tags.kpk</comment>
        <translation>Флажок: &lt;INPUT TYPE=&quot;checkbox&quot; NAME=&quot;&quot; VALUE=&quot;1&quot;&gt; в позицию курсора</translation>
    </message>
    <message>
        <source>Radio b&amp;utton</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Переключатель</translation>
    </message>
    <message>
        <source>Radio button: &lt;INPUT TYPE=&quot;radio&quot; NAME=&quot;&quot; VALUE=&quot;&quot;&gt; at the caret</source>
        <comment>packages/tags.kpk</comment>
        <translation>Переключатель: &lt;INPUT TYPE=&quot;radio&quot; NAME=&quot;&quot; VALUE=&quot;&quot;&gt; в позицию курсора</translation>
    </message>
    <message>
        <source>Text &amp;area</source>
        <comment>packages/tags.kpk</comment>
        <translation>Текстовая &amp;область</translation>
    </message>
    <message>
        <source>Text area: &lt;TEXTAREA NAME=&quot;&quot; ROWS=4 COLS=40&gt; and &lt;/TEXTAREA&gt; around the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Текстовая область: &lt;TEXTAREA NAME=&quot;&quot; ROWS=4 COLS=40&gt; и &lt;/TEXTAREA&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>&amp;Selection list</source>
        <comment>packages/tags.kpk</comment>
        <translation>&amp;Раскрывающийся список</translation>
    </message>
    <message>
        <source>Selection list: &lt;SELECT NAME=&quot;&quot;&gt; with one &lt;OPTION&gt; holding the selection</source>
        <comment>packages/tags.kpk</comment>
        <translation>Раскрывающийся список: &lt;SELECT NAME=&quot;&quot;&gt; с одним &lt;OPTION&gt;, в котором выделенный текст</translation>
    </message>
    <message>
        <source>Submit button</source>
        <comment>packages/tags.kpk</comment>
        <translation>Кнопка отправки</translation>
    </message>
    <message>
        <source>Submit button: &lt;INPUT TYPE=&quot;submit&quot; VALUE=&quot;OK&quot;&gt; at the caret</source>
        <comment>packages/tags.kpk</comment>
        <translation>Кнопка отправки формы: &lt;INPUT TYPE=&quot;submit&quot; VALUE=&quot;OK&quot;&gt; в позицию курсора</translation>
    </message>
    <message>
        <source>&amp;Link wizard...</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер &amp;ссылок...</translation>
    </message>
    <message>
        <source>Link wizard: a link around the selected text</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер ссылок: ссылка вокруг выделенного текста</translation>
    </message>
    <message>
        <source>&amp;Picture...</source>
        <comment>packages/wizards.kpk</comment>
        <translation>&amp;Картинка...</translation>
    </message>
    <message>
        <source>Picture inserter: an &lt;IMG&gt; tag for a picture of the site</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Вставка картинки: тег &lt;IMG&gt; для картинки сайта</translation>
    </message>
    <message>
        <source>&amp;Table wizard...</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер &amp;таблиц...</translation>
    </message>
    <message>
        <source>Table wizard: a table of rows and columns</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер таблиц: таблица из строк и столбцов</translation>
    </message>
    <message>
        <source>L&amp;ist wizard...</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер с&amp;писков...</translation>
    </message>
    <message>
        <source>List wizard: a list whose first item is the selected text</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер списков: список, первый пункт которого — выделенный текст</translation>
    </message>
    <message>
        <source>&amp;Style builder...</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Построитель с&amp;тилей...</translation>
    </message>
    <message>
        <source>Style builder: CSS declarations</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Построитель стилей: объявления CSS</translation>
    </message>
    <message>
        <source>&amp;JavaScript master...</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Построитель &amp;JavaScript...</translation>
    </message>
    <message>
        <source>JavaScript master: ready-made scripts</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Построитель JavaScript: готовые сценарии</translation>
    </message>
    <message>
        <source>&amp;Font wizard...</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер &amp;шрифта...</translation>
    </message>
    <message>
        <source>Font wizard: a &lt;FONT&gt; tag with face, size and colour</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер шрифта: тег &lt;FONT&gt; с гарнитурой, размером и цветом</translation>
    </message>
    <message>
        <source>&amp;Block wizard (DIV)...</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер &amp;блока (DIV)...</translation>
    </message>
    <message>
        <source>Block wizard for a &lt;DIV&gt; block</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер блока для блока &lt;DIV&gt;</translation>
    </message>
    <message>
        <source>Block wizard (&amp;P)...</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер блока (&amp;P)...</translation>
    </message>
    <message>
        <source>Block wizard for a &lt;P&gt; paragraph</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер блока для абзаца &lt;P&gt;</translation>
    </message>
    <message>
        <source>Block wizard (H&amp;1)...</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер блока (H&amp;1)...</translation>
    </message>
    <message>
        <source>Block wizard for a &lt;H1&gt; heading</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер блока для заголовка &lt;H1&gt;</translation>
    </message>
    <message>
        <source>Block wizard (H&amp;2)...</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер блока (H&amp;2)...</translation>
    </message>
    <message>
        <source>Block wizard for a &lt;H2&gt; heading</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер блока для заголовка &lt;H2&gt;</translation>
    </message>
    <message>
        <source>Block wizard (H&amp;3)...</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер блока (H&amp;3)...</translation>
    </message>
    <message>
        <source>Block wizard for a &lt;H3&gt; heading</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер блока для заголовка &lt;H3&gt;</translation>
    </message>
    <message>
        <source>&amp;Object wizard...</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер &amp;объектов...</translation>
    </message>
    <message>
        <source>Object wizard for an &lt;OBJECT&gt; tag</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер объектов для тега &lt;OBJECT&gt;</translation>
    </message>
    <message>
        <source>&amp;Embed wizard...</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер в&amp;недрения (EMBED)...</translation>
    </message>
    <message>
        <source>Object wizard for an &lt;EMBED&gt; tag</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер объектов для тега &lt;EMBED&gt;</translation>
    </message>
    <message>
        <source>&amp;Applet wizard...</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер &amp;апплетов...</translation>
    </message>
    <message>
        <source>Object wizard for an &lt;APPLET&gt; tag</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Мастер объектов для тега &lt;APPLET&gt;</translation>
    </message>
    <message>
        <source>Font &amp;colour...</source>
        <comment>packages/wizards.kpk</comment>
        <translation>&amp;Цвет шрифта...</translation>
    </message>
    <message>
        <source>Font colour: choose a colour and put &lt;FONT COLOR=...&gt; around the selection</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Цвет шрифта: выбор цвета и &lt;FONT COLOR=...&gt; вокруг выделения</translation>
    </message>
    <message>
        <source>Colour &amp;value...</source>
        <comment>packages/wizards.kpk</comment>
        <translation>&amp;Значение цвета...</translation>
    </message>
    <message>
        <source>Colour value: choose a colour and insert it as #RRGGBB</source>
        <comment>packages/wizards.kpk</comment>
        <translation>Значение цвета: выбор цвета и вставка его в виде #RRGGBB</translation>
    </message>
    <message>
        <source>Blank page</source>
        <comment>templates/HTML/blank.ini</comment>
        <translation>Пустая страница</translation>
    </message>
    <message>
        <source>An empty HTML 4.01 page with a title and a charset declaration.</source>
        <comment>templates/HTML/blank.ini</comment>
        <translation>Пустая страница HTML 4.01 с заголовком и объявлением кодировки.</translation>
    </message>
    <message>
        <source>Page with header and footer</source>
        <comment>templates/HTML/headfoot.ini</comment>
        <translation>Страница с шапкой и подвалом</translation>
    </message>
    <message>
        <source>A page with a header (logo and site name), a content block and a footer. The logo and the style sheet are copied along with it.</source>
        <comment>templates/HTML/headfoot.ini</comment>
        <translation>Страница с шапкой (логотип и название сайта), блоком содержимого и подвалом. Логотип и таблица стилей копируются вместе с ней.</translation>
    </message>
    <message>
        <source>Two-column layout</source>
        <comment>templates/HTML/twocol.ini</comment>
        <translation>Две колонки</translation>
    </message>
    <message>
        <source>A menu column on the left and the page text on the right, laid out with a small style block.</source>
        <comment>templates/HTML/twocol.ini</comment>
        <translation>Колонка меню слева и текст страницы справа, размещённые небольшим блоком стилей.</translation>
    </message>
    <message>
        <source>Page header wizard</source>
        <comment>templates/HTML/wizard.ini</comment>
        <translation>Мастер заголовка страницы</translation>
    </message>
    <message>
        <source>Opens the HTML File Wizard: title, keywords, description, charset, colours, fonts and style sheet of the new page.</source>
        <comment>templates/HTML/wizard.ini</comment>
        <translation>Открывает мастер файла HTML: название, ключевые слова, описание, кодировка, цвета, шрифты и таблица стилей новой страницы.</translation>
    </message>
    <message>
        <source>Form check script</source>
        <comment>templates/JavaScript/checkForm.ini</comment>
        <translation>Проверка формы</translation>
    </message>
    <message>
        <source>A script file that checks that the required fields of a form are filled in before it is sent.</source>
        <comment>templates/JavaScript/checkForm.ini</comment>
        <translation>Файл сценария, который перед отправкой формы проверяет, что её обязательные поля заполнены.</translation>
    </message>
    <message>
        <source>Clock script</source>
        <comment>templates/JavaScript/clock.ini</comment>
        <translation>Часы</translation>
    </message>
    <message>
        <source>A script file with a clock that shows the time in an element of the page and renews it every second.</source>
        <comment>templates/JavaScript/clock.ini</comment>
        <translation>Файл сценария с часами: время показывается в элементе страницы и обновляется каждую секунду.</translation>
    </message>
    <message>
        <source>PHP page</source>
        <comment>templates/PHP/hello.ini</comment>
        <translation>Страница PHP</translation>
    </message>
    <message>
        <source>An HTML page whose title and date are printed by PHP.</source>
        <comment>templates/PHP/hello.ini</comment>
        <translation>Страница HTML, название и дату которой выводит PHP.</translation>
    </message>
    <message>
        <source>CGI script</source>
        <comment>templates/Perl/cgi.ini</comment>
        <translation>Сценарий CGI</translation>
    </message>
    <message>
        <source>A Perl CGI script that answers with an HTML page.</source>
        <comment>templates/Perl/cgi.ini</comment>
        <translation>Сценарий CGI на Perl, отвечающий страницей HTML.</translation>
    </message>
    <message>
        <source>Basic style sheet</source>
        <comment>templates/Style Sheet/basic.ini</comment>
        <translation>Основная таблица стилей</translation>
    </message>
    <message>
        <source>Page colours, a font and the four link states.</source>
        <comment>templates/Style Sheet/basic.ini</comment>
        <translation>Цвета страницы, шрифт и четыре состояния ссылок.</translation>
    </message>
    <message>
        <source>&lt;p&gt;This site uses frames, which your browser does not show.&lt;/p&gt;</source>
        <comment>templates/noframes.txt</comment>
        <translation>&lt;p&gt;Этот сайт построен на фреймах, а ваш браузер их не показывает.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This paragraph shows the text colour and the font of the page.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://pagekiln.tarvo.example/&quot;&gt;A visited link&lt;/a&gt;&lt;/p&gt;</source>
        <comment>templates/forsample.txt</comment>
        <translation>&lt;p&gt;Этот абзац показывает цвет текста и шрифт страницы.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://pagekiln.tarvo.example/&quot;&gt;Посещённая ссылка&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Offers to bookmark the page: browsers that allow scripts to do it add it, others tell the user the key to press.</source>
        <comment>templates/JavaScript/bookmark.js</comment>
        <translation>Предлагает добавить страницу в закладки: браузеры, разрешающие это сценариям, добавляют её, остальным пользователь получает подсказку, какую клавишу нажать.</translation>
    </message>
    <message>
        <source>Checks that the required fields of a form are filled in before it is sent. Give the required fields the class &quot;required&quot; and the form onsubmit=&quot;return checkForm(this)&quot;.</source>
        <comment>templates/JavaScript/checkForm.js</comment>
        <translation>Перед отправкой формы проверяет, что её обязательные поля заполнены. Задайте обязательным полям класс &quot;required&quot;, а форме — onsubmit=&quot;return checkForm(this)&quot;.</translation>
    </message>
    <message>
        <source>A clock showing the time in an element (by its ID), renewed every second. Start it from the page: onload=&quot;clock(&apos;time&apos;)&quot;.</source>
        <comment>templates/JavaScript/clock.js</comment>
        <translation>Часы, показывающие время в элементе (по его ID) и обновляемые каждую секунду. Запускаются со страницы: onload=&quot;clock(&apos;time&apos;)&quot;.</translation>
    </message>
    <message>
        <source>Removes a cookie of the site by its name.</source>
        <comment>templates/JavaScript/deleteCookie.js</comment>
        <translation>Удаляет cookie сайта по его имени.</translation>
    </message>
    <message>
        <source>Reads a cookie of the page by its name. Returns the decoded value, or null when the cookie is not set.</source>
        <comment>templates/JavaScript/getCookie.js</comment>
        <translation>Читает cookie страницы по его имени. Возвращает раскодированное значение или null, если cookie не задан.</translation>
    </message>
    <message>
        <source>Writes the date the page was last changed, as the browser reports it. Put it where the date should appear: &lt;SCRIPT&gt;lastModified()&lt;/SCRIPT&gt;.</source>
        <comment>templates/JavaScript/lastModified.js</comment>
        <translation>Выводит дату последнего изменения страницы, как её сообщает браузер. Вставьте туда, где должна стоять дата: &lt;SCRIPT&gt;lastModified()&lt;/SCRIPT&gt;.</translation>
    </message>
    <message>
        <source>Opens a page in a new window of the given width and height, centred on the screen. Use it in a link: onclick=&quot;return openWindow(this.href, 400, 300)&quot;.</source>
        <comment>templates/JavaScript/openWindow.js</comment>
        <translation>Открывает страницу в новом окне заданной ширины и высоты по центру экрана. Используйте в ссылке: onclick=&quot;return openWindow(this.href, 400, 300)&quot;.</translation>
    </message>
    <message>
        <source>Loads pictures in the background so that they appear at once when needed (roll-overs, galleries). Pass the addresses of the pictures as arguments.</source>
        <comment>templates/JavaScript/preloadImages.js</comment>
        <translation>Загружает картинки заранее, чтобы они появлялись сразу, когда понадобятся (смена картинок, галереи). Передайте адреса картинок аргументами.</translation>
    </message>
    <message>
        <source>Reads a parameter of the page&apos;s address (the part after &quot;?&quot;) by its name. Returns the decoded value or an empty text.</source>
        <comment>templates/JavaScript/queryParam.js</comment>
        <translation>Читает параметр адреса страницы (часть после &quot;?&quot;) по его имени. Возвращает раскодированное значение или пустой текст.</translation>
    </message>
    <message>
        <source>Stores a cookie for the whole site. Arguments: name, value and the number of days to keep it (0 or none: until the browser closes).</source>
        <comment>templates/JavaScript/setCookie.js</comment>
        <translation>Сохраняет cookie для всего сайта. Аргументы: имя, значение и число дней хранения (0 или без него — до закрытия браузера).</translation>
    </message>
    <message>
        <source>Swaps the picture of an IMG element (by its ID) for another one; call it again to swap back. For roll-overs: onmouseover=&quot;swapImage(&apos;logo&apos;, &apos;logo2.gif&apos;)&quot;.</source>
        <comment>templates/JavaScript/swapImage.js</comment>
        <translation>Заменяет картинку элемента IMG (по его ID) другой; повторный вызов возвращает прежнюю. Для смены картинок при наведении: onmouseover=&quot;swapImage(&apos;logo&apos;, &apos;logo2.gif&apos;)&quot;.</translation>
    </message>
    <message>
        <source>Shows a hidden element (by its ID) or hides a shown one: for folding menus, answers of a FAQ and the like.</source>
        <comment>templates/JavaScript/toggleBlock.js</comment>
        <translation>Показывает скрытый элемент (по его ID) или скрывает показанный: для раскрывающихся меню, ответов на частые вопросы и тому подобного.</translation>
    </message>
    <message>
        <source>Checks that a text looks like an e-mail address. Returns true or false.</source>
        <comment>templates/JavaScript/validEmail.js</comment>
        <translation>Проверяет, похож ли текст на адрес электронной почты. Возвращает true или false.</translation>
    </message>
</context>
<context>
    <name>SiteTextsPanel</name>
    <message>
        <source>Insert keywords:</source>
        <translation>Вставить ключевые слова:</translation>
    </message>
    <message>
        <source>Insert description:</source>
        <translation>Вставить описание:</translation>
    </message>
    <message>
        <source>Auto-insert on creating new HTML documents</source>
        <translation>Вставлять при создании новых HTML-документов</translation>
    </message>
    <message>
        <source>To HEAD of document: (select or create a file)</source>
        <translation>В HEAD документа: (выберите или создайте файл)</translation>
    </message>
    <message>
        <source>To BODY of document: (select or create a file)</source>
        <translation>В BODY документа: (выберите или создайте файл)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Список файлов</translation>
    </message>
    <message>
        <source>Localization</source>
        <translation>Локализация</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Add charset information to HEAD</source>
        <translation>Добавлять информацию о кодировке в HEAD</translation>
    </message>
    <message>
        <source>on file creating</source>
        <translation>при создании файла</translation>
    </message>
    <message>
        <source>on FTP to server</source>
        <translation>при отправке на сервер по FTP</translation>
    </message>
    <message>
        <source>Convert on FTP to server, if required</source>
        <translation>Перекодировать при отправке на сервер, если нужно</translation>
    </message>
    <message>
        <source>Language of this site is:</source>
        <translation>Язык этого сайта:</translation>
    </message>
    <message>
        <source>Default charset is:</source>
        <translation>Кодировка по умолчанию:</translation>
    </message>
    <message>
        <source>Information for search engines</source>
        <translation>Информация для поисковых машин</translation>
    </message>
</context>
<context>
    <name>StripPictures</name>
    <message>
        <source>Could not make the picture strip %1</source>
        <translation>Не удалось создать полосу картинок %1</translation>
    </message>
</context>
<context>
    <name>TBlockPropForm</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>Header level</source>
        <translation>Уровень заголовка</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>More properties (CSS)</source>
        <translation>Другие свойства (CSS)</translation>
    </message>
    <message>
        <source>CSS Class</source>
        <translation>Класс CSS</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Title (tooltip)</source>
        <translation>Заголовок (подсказка)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>TCSSBForm</name>
    <message>
        <source>Style Builder</source>
        <translation>Построитель стилей</translation>
    </message>
    <message>
        <source>Create inline style sheet</source>
        <translation>Создать встроенный стиль</translation>
    </message>
    <message>
        <source>Create document-wide style sheet</source>
        <translation>Создать таблицу стилей документа</translation>
    </message>
    <message>
        <source>Connect external CSS file to HTML document</source>
        <translation>Подключить к HTML-документу внешний файл CSS</translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Выберите действие</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Далее &gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Просмотр</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>With tag</source>
        <translation>С тегом</translation>
    </message>
    <message>
        <source>Block-level</source>
        <translation>Блочный</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>1st line</source>
        <translation>1-я строка</translation>
    </message>
    <message>
        <source>No indent</source>
        <translation>Без смещ.</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Отступ</translation>
    </message>
    <message>
        <source>Unindent</source>
        <translation>Выступ</translation>
    </message>
    <message>
        <source>Word tracking</source>
        <translation>Межсловный интервал</translation>
    </message>
    <message>
        <source>Symbol tracking</source>
        <translation>Межбуквенный интервал</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>Мерцание</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркивание</translation>
    </message>
    <message>
        <source>Overline</source>
        <translation>Надчёркивание</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Left offset</source>
        <translation>Смещение слева</translation>
    </message>
    <message>
        <source>Top offset</source>
        <translation>Смещение сверху</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Поле слева</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Поле справа</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Поле сверху</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Поле снизу</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>No border</source>
        <translation>Без рамки</translation>
    </message>
    <message>
        <source>Simple solid</source>
        <translation>Сплошная</translation>
    </message>
    <message>
        <source>Simple double</source>
        <translation>Двойная</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Штриховая</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Точечная</translation>
    </message>
    <message>
        <source>3D-inset</source>
        <translation>Объёмная вдавленная</translation>
    </message>
    <message>
        <source>3D-outset</source>
        <translation>Объёмная выпуклая</translation>
    </message>
    <message>
        <source>3D-groove</source>
        <translation>Объёмная канавка</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Позиционирование</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Абсолютное</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Относительное</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Стандартное</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Фиксированное</translation>
    </message>
    <message>
        <source>Invisible (hidden)</source>
        <translation>Невидимый (скрытый)</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачный</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Selector (ID)</source>
        <translation>Селектор (ID)</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>Определить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Place in the STYLE container</source>
        <translation>Поместить в контейнер STYLE</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Include with @import directive</source>
        <translation>Подключить директивой @import</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Копировать файл</translation>
    </message>
    <message>
        <source>View source</source>
        <translation>Просмотреть исходный текст</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>Source - Style Builder</source>
        <translation>Источник - CSS Builder</translation>
    </message>
    <message>
        <source>The entered parameters are not valid.</source>
        <translation>Неверно введены параметры!</translation>
    </message>
    <message>
        <source>No element, class or selector is given.
Continue?</source>
        <translation>Не указано ни элемента, ни класса, ни селектора.
Продолжить?</translation>
    </message>
    <message>
        <source>Choose a style sheet file</source>
        <translation>Выберите файл с таблицей стилей</translation>
    </message>
    <message>
        <source>CSS files (*.css);;All files (*)</source>
        <translation>Файлы CSS (*.css);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Source - %1</source>
        <translation>Источник - %1</translation>
    </message>
    <message>
        <source>Line-through</source>
        <translation>Зачёркивание</translation>
    </message>
</context>
<context>
    <name>TFileWizForm</name>
    <message>
        <source>HTML File Wizard</source>
        <translation>Мастер HTML-файла</translation>
    </message>
    <message>
        <source>Document decoration</source>
        <translation>Оформление документа</translation>
    </message>
    <message>
        <source>Project default</source>
        <translation>Как в проекте</translation>
    </message>
    <message>
        <source>Import decoration for this file from:</source>
        <translation>Взять оформление этого файла из:</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Далее &gt;</translation>
    </message>
    <message>
        <source>Insert document title:</source>
        <translation>Вставить заголовок документа:</translation>
    </message>
    <message>
        <source>Insert keywords:</source>
        <translation>Вставить ключевые слова:</translation>
    </message>
    <message>
        <source>Insert description:</source>
        <translation>Вставить описание:</translation>
    </message>
    <message>
        <source>Insert DOCTYPE</source>
        <translation>Вставить DOCTYPE</translation>
    </message>
    <message>
        <source>Insert Charset name</source>
        <translation>Вставить название кодировки</translation>
    </message>
    <message>
        <source>Auto refresh document every</source>
        <translation>Обновлять документ каждые</translation>
    </message>
    <message>
        <source> sec.</source>
        <translation> сек.</translation>
    </message>
    <message>
        <source>HEAD of document (select a template file):</source>
        <translation>HEAD документа (выберите файл шаблона):</translation>
    </message>
    <message>
        <source>BODY of document (select a template file):</source>
        <translation>BODY документа (выберите файл шаблона):</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Document general information</source>
        <translation>Общие сведения о документе</translation>
    </message>
</context>
<context>
    <name>TFontForm</name>
    <message>
        <source>Font wizard</source>
        <translation>Мастер шрифта</translation>
    </message>
    <message>
        <source>Relative size: from -2 to +6</source>
        <translation>Относительный размер: от -2 до +6</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Гарнитура</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>More properties (CSS)</source>
        <translation>Другие свойства (CSS)</translation>
    </message>
    <message>
        <source>CSS Class</source>
        <translation>Класс CSS</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>TInsObjForm</name>
    <message>
        <source>Object location</source>
        <translation>Расположение объекта</translation>
    </message>
    <message>
        <source>URI type</source>
        <translation>Тип URI</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Object type</source>
        <translation>Тип объекта</translation>
    </message>
    <message>
        <source>MIME type</source>
        <translation>Тип MIME</translation>
    </message>
    <message>
        <source>Plugin location</source>
        <translation>Расположение модуля</translation>
    </message>
    <message>
        <source>Auto-run</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Невидимый</translation>
    </message>
    <message>
        <source>Decoration -&gt;</source>
        <translation>Оформление -&gt;</translation>
    </message>
    <message>
        <source>CSS Class</source>
        <translation>Класс CSS</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Repeat as NAME</source>
        <translation>Повторить как NAME</translation>
    </message>
    <message>
        <source>Title (tooltip)</source>
        <translation>Заголовок (подсказка)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Object properties</source>
        <translation>Свойства объекта</translation>
    </message>
</context>
<context>
    <name>TInsertImgForm</name>
    <message>
        <source>Insert picture</source>
        <translation>Вставка картинки</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>Все (*.*)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>Click an animated GIF to play it</source>
        <translation>Щёлкните анимированный GIF, чтобы проиграть его</translation>
    </message>
    <message>
        <source>Select image name and location in the project</source>
        <translation>Выберите имя и место картинки в проекте</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Создать...</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Корень</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Sub-Folder</source>
        <translation>Подпапка</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Copy image file</source>
        <translation>Копировать файл картинки</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Посередине</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source> Border</source>
        <translation> Рамка</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message numerus="yes">
        <source>Picture: %1x%2, %n byte(s)</source>
        <translation>
            <numerusform>Картинка: %1x%2, %n байт</numerusform>
            <numerusform>Картинка: %1x%2, %n байта</numerusform>
            <numerusform>Картинка: %1x%2, %n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Имя папки</translation>
    </message>
    <message>
        <source>  extension</source>
        <translation>  расширение</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
</context>
<context>
    <name>TJSMasterForm</name>
    <message>
        <source>At the start of the function:  if</source>
        <translation>В начале функции:  if</translation>
    </message>
    <message>
        <source>At the start of the function:  switch</source>
        <translation>В начале функции:  switch</translation>
    </message>
    <message>
        <source>Inside the loop:  if</source>
        <translation>Внутри цикла:  if</translation>
    </message>
    <message>
        <source>Inside the loop:  switch</source>
        <translation>Внутри цикла:  switch</translation>
    </message>
    <message>
        <source>At the end of the function:  if</source>
        <translation>В конце функции:  if</translation>
    </message>
    <message>
        <source>At the end of the function:  switch</source>
        <translation>В конце функции:  switch</translation>
    </message>
    <message>
        <source>JavaScript Builder</source>
        <translation>Построитель JavaScript</translation>
    </message>
    <message>
        <source>Create a new function</source>
        <translation>Создать новую функцию</translation>
    </message>
    <message>
        <source>Connect an external JavaScript file</source>
        <translation>Подключить внешний файл JavaScript</translation>
    </message>
    <message>
        <source>Select functions from the templates</source>
        <translation>Выбрать функции из шаблонов</translation>
    </message>
    <message>
        <source>Select action:</source>
        <translation>Выберите действие:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Далее &gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Просмотр</translation>
    </message>
    <message>
        <source>Source - JavaScript Builder</source>
        <translation>Источник - JS Builder</translation>
    </message>
    <message>
        <source>Function definition</source>
        <translation>Определение функции</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Имя функции</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Аргументы</translation>
    </message>
    <message>
        <source>Function itself</source>
        <translation>Тело функции</translation>
    </message>
    <message>
        <source>Variables (through ; )</source>
        <translation>Переменные (через ; )</translation>
    </message>
    <message>
        <source>Add cycle of type</source>
        <translation>Добавить цикл типа</translation>
    </message>
    <message>
        <source>Cycle conditions</source>
        <translation>Условия цикла</translation>
    </message>
    <message>
        <source>Add if</source>
        <translation>Добавить if</translation>
    </message>
    <message>
        <source>(if conditions)</source>
        <translation>(условия if)</translation>
    </message>
    <message>
        <source>(optional conditions)</source>
        <translation>(необязательные условия)</translation>
    </message>
    <message>
        <source>Add switch</source>
        <translation>Добавить switch</translation>
    </message>
    <message>
        <source>(The variable - selector)</source>
        <translation>(переменная - селектор)</translation>
    </message>
    <message numerus="yes">
        <source> variant(s)</source>
        <translation>
            <numerusform> вариант</numerusform>
            <numerusform> варианта</numerusform>
            <numerusform> вариантов</numerusform>
        </translation>
    </message>
    <message>
        <source>with default</source>
        <translation>с default</translation>
    </message>
    <message>
        <source>On disk</source>
        <translation>На диске</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Копировать файл</translation>
    </message>
    <message>
        <source>View source</source>
        <translation>Просмотреть исходный текст</translation>
    </message>
    <message>
        <source>Built-in examples</source>
        <translation>Встроенные примеры</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>The entered parameters are not valid.</source>
        <translation>Неверно введены параметры!</translation>
    </message>
    <message>
        <source>No item is selected.</source>
        <translation>Ни один из пунктов не выбран!</translation>
    </message>
    <message>
        <source>No function name is given.
Insert the statements only?</source>
        <translation>Имя функции не указано.
Вставить только операторы?</translation>
    </message>
    <message>
        <source>Choose a file with JavaScript code</source>
        <translation>Выберите файл, содержащий код JavaScript</translation>
    </message>
    <message>
        <source>JavaScript files (*.js);;All files (*)</source>
        <translation>Файлы JavaScript (*.js);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Source - %1</source>
        <translation>Источник - %1</translation>
    </message>
</context>
<context>
    <name>TLinkForm</name>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>HTML files (*.*htm*);;Web shortcuts (*.url *.URL);;All files (*)</source>
        <translation>Файлы HTML (*.*htm*);;Интернет-ярлыки (*.url *.URL);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>URI type</source>
        <translation>Тип URI</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Окно (TARGET)</translation>
    </message>
    <message>
        <source>Link text</source>
        <translation>Текст ссылки</translation>
    </message>
    <message>
        <source>CSS Class</source>
        <translation>Класс CSS</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Repeat as NAME</source>
        <translation>Повторить как NAME</translation>
    </message>
    <message>
        <source>Title (tooltip)</source>
        <translation>Заголовок (подсказка)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>TListForm</name>
    <message>
        <source>List Wizard</source>
        <translation>Мастер списков</translation>
    </message>
    <message>
        <source>List style</source>
        <translation>Стиль списка</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(По умолчанию)</translation>
    </message>
    <message>
        <source>Disc</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Окружность</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Десятичные</translation>
    </message>
    <message>
        <source>Decimal leading zero</source>
        <translation>Десятичные с нулём</translation>
    </message>
    <message>
        <source>Lower roman</source>
        <translation>Римские строчные</translation>
    </message>
    <message>
        <source>Upper roman</source>
        <translation>Римские прописные</translation>
    </message>
    <message>
        <source>Lower alpha</source>
        <translation>Буквы строчные</translation>
    </message>
    <message>
        <source>Upper alpha</source>
        <translation>Буквы прописные</translation>
    </message>
    <message>
        <source>Lower latin</source>
        <translation>Латинские строчные</translation>
    </message>
    <message>
        <source>Upper latin</source>
        <translation>Латинские прописные</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Custom image...</source>
        <translation>Своя картинка...</translation>
    </message>
    <message>
        <source>Use inside marker alignment</source>
        <translation>Маркер внутри пункта</translation>
    </message>
    <message>
        <source>List type</source>
        <translation>Тип списка</translation>
    </message>
    <message>
        <source>Unordered</source>
        <translation>Маркированный</translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation>Нумерованный</translation>
    </message>
    <message>
        <source>List items</source>
        <translation>Пункты списка</translation>
    </message>
    <message>
        <source>Load from text file...</source>
        <translation>Загрузить из текстового файла...</translation>
    </message>
    <message>
        <source>Pre-defined CSS styles</source>
        <translation>Предопределённые стили CSS</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Web images (*.gif *.png *.jpg *.jpeg);;All (*)</source>
        <translation>Веб-картинки (*.gif *.png *.jpg *.jpeg);;Все (*)</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Идентификатор</translation>
    </message>
    <message>
        <source>ASCII text (*.txt);;All (*)</source>
        <translation>Текст ASCII (*.txt);;Все (*)</translation>
    </message>
</context>
<context>
    <name>TNewFileForm</name>
    <message>
        <source>Java source</source>
        <translation>Исходный текст Java</translation>
    </message>
    <message>
        <source>Other text</source>
        <translation>Другой текст</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Java Applet</source>
        <translation>Java-апплет</translation>
    </message>
    <message>
        <source>Other Objects</source>
        <translation>Другие объекты</translation>
    </message>
    <message>
        <source>Create new file</source>
        <translation>Создание нового файла</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Далее &gt;</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Дополнительные сведения</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нет картинки</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Комментарии:</translation>
    </message>
    <message>
        <source>View style</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Large Icons</source>
        <translation>Крупные значки</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Мелкие значки</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Add template</source>
        <translation>Добавить шаблон</translation>
    </message>
    <message>
        <source>Edit template</source>
        <translation>Изменить шаблон</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Удалить шаблон</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Создать...</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Корень</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Sub-Folder</source>
        <translation>Подпапка</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Select file name and location</source>
        <translation>Выберите имя и место файла</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>(A picture outside the template&apos;s folder is not shown: %1)</source>
        <translation>(Картинка вне папки шаблона не показывается: %1)</translation>
    </message>
    <message>
        <source>No additional comments</source>
        <translation>Нет дополнительных комментариев</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>Choose one of the templates first.</source>
        <translation>Сначала выберите один из вариантов</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Имя папки:</translation>
    </message>
    <message>
        <source>Delete the file %1 from the disk?</source>
        <translation>Удалить с диска файл %1?</translation>
    </message>
    <message>
        <source>Include in the project</source>
        <translation>Включить в проект</translation>
    </message>
</context>
<context>
    <name>TNewProjForm</name>
    <message>
        <source>&amp;Use an existing folder: the site&apos;s folder becomes the project&apos;s root as it is</source>
        <translation>&amp;Использовать существующую папку: папка сайта становится корнем проекта как есть</translation>
    </message>
    <message>
        <source>optional, a folder beside the site such as cgi-bin</source>
        <translation>необязательно, папка рядом с сайтом, например cgi-bin</translation>
    </message>
    <message>
        <source>Write a start page into the site (asks before replacing one)</source>
        <translation>Записать в сайт стартовую страницу (с вопросом перед заменой)</translation>
    </message>
    <message>
        <source>Second root folder:</source>
        <translation>Папка второго корня:</translation>
    </message>
    <message>
        <source>Folder of the existing site:</source>
        <translation>Папка существующего сайта:</translation>
    </message>
    <message>
        <source>Site default decoration for HTML documents</source>
        <translation>Оформление HTML-документов сайта по умолчанию</translation>
    </message>
    <message>
        <source>Do not define styles here</source>
        <translation>Не определять стили здесь</translation>
    </message>
    <message>
        <source>Site description, keywords, etc.</source>
        <translation>Описание сайта, ключевые слова и т. п.</translation>
    </message>
    <message>
        <source>Welcome to Project Wizard!</source>
        <translation>Вас приветствует Мастер проектов!</translation>
    </message>
    <message>
        <source>KLP Files (*.klp)</source>
        <translation>Файлы KLP (*.klp)</translation>
    </message>
    <message>
        <source>Do not store full path in project file</source>
        <translation>Не хранить полный путь в файле проекта</translation>
    </message>
    <message>
        <source>Name of project file:</source>
        <translation>Имя файла проекта:</translation>
    </message>
    <message>
        <source>Project name (alias):</source>
        <translation>Название проекта (псевдоним):</translation>
    </message>
    <message>
        <source>Default web address:</source>
        <translation>Веб-адрес по умолчанию:</translation>
    </message>
    <message>
        <source>Default FTP settings:</source>
        <translation>Настройки FTP по умолчанию:</translation>
    </message>
    <message>
        <source>Project Roots and Specific</source>
        <translation>Корни проекта и их особенности</translation>
    </message>
    <message>
        <source>WWW (HTML)</source>
        <translation>WWW (HTML)</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>The default root is named:</source>
        <translation>Основной корень называется:</translation>
    </message>
    <message>
        <source>and hosted at</source>
        <translation>и размещён по адресу</translation>
    </message>
    <message>
        <source>Define the frames of this site.</source>
        <translation>Определите фреймы этого сайта.</translation>
    </message>
    <message>
        <source>Use Frames</source>
        <translation>Использовать фреймы</translation>
    </message>
    <message>
        <source>Add hidden</source>
        <translation>Добавить скрытый</translation>
    </message>
    <message>
        <source>Frame name</source>
        <translation>Имя фрейма</translation>
    </message>
    <message>
        <source>Frame filename</source>
        <translation>Имя файла фрейма</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Фиксированное</translation>
    </message>
    <message>
        <source>Size ( * = auto )</source>
        <translation>Размер ( * = авто )</translation>
    </message>
    <message>
        <source>Scroll:</source>
        <translation>Прокрутка:</translation>
    </message>
    <message>
        <source>Hidden frame</source>
        <translation>Скрытый фрейм</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Фрейм %1</translation>
    </message>
    <message>
        <source>Select a file with HTML code for &lt;NOFRAMES&gt;</source>
        <translation>Выберите файл с HTML-кодом для &lt;NOFRAMES&gt;</translation>
    </message>
    <message>
        <source>NoFrames</source>
        <translation>Без фреймов</translation>
    </message>
    <message>
        <source>Path to the root of this project:</source>
        <translation>Путь к корню этого проекта:</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Далее &gt;</translation>
    </message>
    <message>
        <source>Project Wizard - Step %1 of %2</source>
        <translation>Мастер проектов - Этап %1 из %2</translation>
    </message>
    <message>
        <source>and has the type</source>
        <translation>и имеет тип</translation>
    </message>
    <message>
        <source>Before defining new roots, answer this question:</source>
        <translation>Прежде чем определять новые корни, ответьте на вопрос:</translation>
    </message>
    <message>
        <source>This site is hosted in a single domain</source>
        <translation>Этот сайт размещён в одном домене</translation>
    </message>
    <message>
        <source>This site is hosted in several domains</source>
        <translation>Этот сайт размещён в нескольких доменах</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>CGI folder, root named</source>
        <translation>Папка CGI, корень с именем</translation>
    </message>
    <message>
        <source>FTP server, root named</source>
        <translation>FTP-сервер, корень с именем</translation>
    </message>
    <message>
        <source>Images, root named</source>
        <translation>Картинки, корень с именем</translation>
    </message>
</context>
<context>
    <name>TNewRootForm</name>
    <message>
        <source>Root Properties</source>
        <translation>Свойства корня</translation>
    </message>
    <message>
        <source>WWW (HTML)</source>
        <translation>WWW (HTML)</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Upload this root to web</source>
        <translation>Выкладывать этот корень в сеть</translation>
    </message>
    <message>
        <source>Root alias</source>
        <translation>Псевдоним корня</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Root type</source>
        <translation>Тип корня</translation>
    </message>
    <message>
        <source>Root URL</source>
        <translation>URL корня</translation>
    </message>
    <message>
        <source>FTP settings</source>
        <translation>Настройки FTP</translation>
    </message>
    <message>
        <source>Language of this root is:</source>
        <translation>Язык этого корня:</translation>
    </message>
    <message>
        <source>Project default</source>
        <translation>Как в проекте</translation>
    </message>
    <message>
        <source>Import values for this root from:</source>
        <translation>Взять значения для этого корня из:</translation>
    </message>
</context>
<context>
    <name>TProjPropForm</name>
    <message>
        <source>Project Default Properties</source>
        <translation>Свойства проекта по умолчанию</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Project name (alias):</source>
        <translation>Название проекта (псевдоним):</translation>
    </message>
    <message>
        <source>Default web address:</source>
        <translation>Веб-адрес по умолчанию:</translation>
    </message>
    <message>
        <source>Default FTP settings:</source>
        <translation>Настройки FTP по умолчанию:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Apply to All</source>
        <translation>&amp;Применить ко всем</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Upload pages when saved</source>
        <translation>Загружать страницы при сохранении</translation>
    </message>
    <message>
        <source>A saved page of an uploaded root goes to its server at once, in the background</source>
        <translation>Сохранённая страница загружаемого корня сразу, в фоне, отправляется на сервер</translation>
    </message>
</context>
<context>
    <name>TTableForm</name>
    <message>
        <source>Table Wizard</source>
        <translation>Мастер таблиц</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Table size and layout</source>
        <translation>Размер и размещение таблицы</translation>
    </message>
    <message>
        <source>Table width</source>
        <translation>Ширина таблицы</translation>
    </message>
    <message>
        <source>Alignment on page</source>
        <translation>Выравнивание на странице</translation>
    </message>
    <message>
        <source>No align</source>
        <translation>Без выравнивания</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Table structure</source>
        <translation>Структура таблицы</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>Число столбцов</translation>
    </message>
    <message>
        <source>with headers</source>
        <translation>с заголовками</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Число строк</translation>
    </message>
    <message>
        <source>Equivalent columns width</source>
        <translation>Столбцы одинаковой ширины</translation>
    </message>
    <message>
        <source>Do not improve cell sizes</source>
        <translation>Не подбирать размеры ячеек</translation>
    </message>
    <message>
        <source>Divide table into the logical parts</source>
        <translation>Разделить таблицу на логические части</translation>
    </message>
    <message>
        <source>Table caption</source>
        <translation>Подпись таблицы</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>On top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>On bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Ячейки</translation>
    </message>
    <message>
        <source>Space between cells</source>
        <translation>Расстояние между ячейками</translation>
    </message>
    <message>
        <source>Space from cell to border</source>
        <translation>Отступ от рамки ячейки</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Show empty cells</source>
        <translation>Показывать пустые ячейки</translation>
    </message>
    <message>
        <source>Table decoration</source>
        <translation>Оформление таблицы</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Picture: file</source>
        <translation>Картинка: файл</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Список файлов</translation>
    </message>
    <message>
        <source>Web images (jpeg, png, gif) (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Веб-картинки (jpeg, png, gif) (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Ширина рамки</translation>
    </message>
    <message>
        <source>Enable stylesheets</source>
        <translation>Использовать таблицы стилей</translation>
    </message>
    <message>
        <source>CSS Class</source>
        <translation>Класс CSS</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Table cells content</source>
        <translation>Содержимое ячеек</translation>
    </message>
    <message>
        <source>Use data from editor</source>
        <translation>Использовать данные из редактора</translation>
    </message>
    <message>
        <source>Import from CSV file</source>
        <translation>Импорт из файла CSV</translation>
    </message>
    <message>
        <source>Load file...</source>
        <translation>Загрузить файл...</translation>
    </message>
    <message>
        <source>CSV (*.csv);;All (*)</source>
        <translation>CSV (*.csv);;Все (*)</translation>
    </message>
    <message>
        <source>The imported table is larger than the one set. Enlarge the table?</source>
        <translation>Импортируемая таблица больше, чем установленная. Увеличить размеры?</translation>
    </message>
    <message>
        <source>Minimal height</source>
        <translation>Минимальная высота</translation>
    </message>
    <message>
        <source>To fill in the cells now, click the button below</source>
        <translation>Чтобы заполнить ячейки сейчас, нажмите кнопку ниже</translation>
    </message>
</context>
<context>
    <name>TemplateStore</name>
    <message>
        <source>Could not delete the template file %1
%2</source>
        <translation>Не удалось удалить файл шаблона %1
%2</translation>
    </message>
</context>
<context>
    <name>TextTools</name>
    <message>
        <source>No text is selected in the window.
Apply the command to the whole document?</source>
        <translation>В окне нет выделенного текста
Применить действие ко всему документу?</translation>
    </message>
</context>
<context>
    <name>WizardDialog</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Далее &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Готово</translation>
    </message>
</context>
<context>
    <name>WizardNames</name>
    <message>
        <source>%1 «%2» must not lead outside the project folder.</source>
        <translation>%1 «%2» не может указывать за пределы папки проекта.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Имя папки</translation>
    </message>
    <message>
        <source>Root name</source>
        <translation>Имя корня</translation>
    </message>
    <message>
        <source>A root named &quot;%1&quot; already exists.</source>
        <translation>Корень с именем &quot;%1&quot; уже существует!</translation>
    </message>
    <message>
        <source>Could not create the root &quot;%1&quot; in the folder %2.</source>
        <translation>Внутренняя ошибка при попытке создания корня &quot;%1&quot; в папке %2</translation>
    </message>
    <message>
        <source>Define the domain information first.</source>
        <translation>Сначала определите информацию о домене!</translation>
    </message>
</context>
</TS>
