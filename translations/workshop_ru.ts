<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Administrator private information</source>
        <translation>Личные данные администратора</translation>
    </message>
    <message>
        <source>Choose the profile file</source>
        <translation>Выберите файл профиля</translation>
    </message>
    <message>
        <source>Use passwords</source>
        <translation>Использовать пароли</translation>
    </message>
    <message>
        <source>Indivisible setup</source>
        <translation>Единая настройка</translation>
    </message>
    <message>
        <source>New user...</source>
        <translation>Новый пользователь...</translation>
    </message>
    <message>
        <source>Config file</source>
        <translation>Файл настроек</translation>
    </message>
    <message>
        <source>INI files (*.ini)</source>
        <translation>Файлы INI (*.ini)</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Host machine</source>
        <translation>Этот компьютер</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
</context>
<context>
    <name>AppearancePage</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Главное окно</translation>
    </message>
    <message>
        <source>Show Messages/Console window</source>
        <translation>Показывать окно сообщений и консоли</translation>
    </message>
    <message>
        <source>Show Status bar</source>
        <translation>Показывать строку состояния</translation>
    </message>
    <message>
        <source>Show File Tools menu</source>
        <translation>Показывать панель файлов</translation>
    </message>
    <message>
        <source>Show Edit Tools menu</source>
        <translation>Показывать панель правки</translation>
    </message>
    <message>
        <source>Show Browse Tools menu</source>
        <translation>Показывать панель просмотра</translation>
    </message>
    <message>
        <source>Show Project Tools menu</source>
        <translation>Показывать панель проекта</translation>
    </message>
    <message>
        <source>Show image preview window</source>
        <translation>Показывать окно просмотра рисунков</translation>
    </message>
</context>
<context>
    <name>ApplicationsPage</name>
    <message>
        <source>Netscape:</source>
        <translation>Netscape:</translation>
    </message>
    <message>
        <source>Use external</source>
        <translation>Использовать внешний</translation>
    </message>
    <message>
        <source>Custom 1:</source>
        <translation>Другой 1:</translation>
    </message>
    <message>
        <source>Custom browser 1</source>
        <translation>Другой браузер 1</translation>
    </message>
    <message>
        <source>Custom 2:</source>
        <translation>Другой 2:</translation>
    </message>
    <message>
        <source>Custom browser 2</source>
        <translation>Другой браузер 2</translation>
    </message>
    <message>
        <source>Graphic editors</source>
        <translation>Графические редакторы</translation>
    </message>
    <message>
        <source>Editor 1:</source>
        <translation>Редактор 1:</translation>
    </message>
    <message>
        <source>Graphic editor 1</source>
        <translation>Графический редактор 1</translation>
    </message>
    <message>
        <source>Editor 2:</source>
        <translation>Редактор 2:</translation>
    </message>
    <message>
        <source>Graphic editor 2</source>
        <translation>Графический редактор 2</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Программа 1</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Программа 2</translation>
    </message>
    <message>
        <source>Choose the program</source>
        <translation>Выберите программу</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Программы (*)</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Браузеры</translation>
    </message>
    <message>
        <source>Use as built-in</source>
        <translation>Использовать встроенный</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Поверх</translation>
    </message>
</context>
<context>
    <name>Associations</name>
    <message>
        <source>Cannot create the folder of %1</source>
        <translation>Не удаётся создать папку для %1</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Невозможно записать &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>это ссылка на несуществующий файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Невозможно прочитать &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Component options</source>
        <translation>Параметры компонента</translation>
    </message>
    <message>
        <source>Menu name</source>
        <translation>Название в меню</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>HotKey</source>
        <translation>Горячая клавиша</translation>
    </message>
    <message>
        <source>ToolTip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Компоненты</translation>
    </message>
</context>
<context>
    <name>CheckProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 из %3</translation>
    </message>
</context>
<context>
    <name>ColorBox</name>
    <message>
        <source>Custom...</source>
        <translation>Другой...</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Салатовый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
</context>
<context>
    <name>ColorsPage</name>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>&amp;Element:</source>
        <translation>&amp;Элемент:</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Фон:</translation>
    </message>
    <message>
        <source>&amp;Foreground:</source>
        <translation>&amp;Текст:</translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation>&amp;Начертание:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;</source>
        <translation>Не удаётся задать права доступа к &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;</source>
        <translation>Не удаётся удалить &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no desktop file name</source>
        <translation>&quot;%1&quot; не является именем файла ярлыка</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no MIME type</source>
        <translation>&quot;%1&quot; не является типом MIME</translation>
    </message>
    <message>
        <source>Cannot associate &quot;%1&quot; with &quot;%2&quot;</source>
        <translation>Не удаётся связать &quot;%1&quot; с &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <source>Reading the pages</source>
        <translation>Чтение страниц</translation>
    </message>
    <message>
        <source>Checking links to other sites</source>
        <translation>Проверка ссылок на другие сайты</translation>
    </message>
    <message>
        <source>Checking HTML</source>
        <translation>Проверка HTML</translation>
    </message>
    <message>
        <source>Checking encodings</source>
        <translation>Проверка кодировок</translation>
    </message>
</context>
<context>
    <name>EditorOptions</name>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation>Идентификаторы</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Символы</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Строковые значения</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Цифры</translation>
    </message>
    <message>
        <source>Tag attributes</source>
        <translation>Аттрибуты тегов</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>Спецсимоволы</translation>
    </message>
    <message>
        <source>Attribute values</source>
        <translation>Значения аттрибутов</translation>
    </message>
    <message>
        <source>&amp;-sequences</source>
        <translation>&amp;-последовательности</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://weboria.example/&quot;&gt;Click&amp;nbsp;here!&lt;/a&gt;&lt;!--comment--&gt;</source>
        <translation>&lt;a href=&quot;https://weboria.example/&quot;&gt;Щелкни&amp;nbsp;здесь!&lt;/a&gt;&lt;!--комментарий--&gt;</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Скобки</translation>
    </message>
    <message>
        <source>Other text</source>
        <translation>Иной текст</translation>
    </message>
    <message>
        <source>H1.one {background: green url(&apos;1.gif&apos;) }
#foo {font-size: 8pt} /*comment*/</source>
        <translation>H1.one {background: green url(&apos;1.gif&apos;) }
#foo {font-size: 8pt} /*комментарий*/</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Переменные</translation>
    </message>
    <message>
        <source>read(STDIN,$buffer,$ENV{&apos;CONTENT_LENGTH&apos;});
@pairs=split(/&amp;/, $buffer); #comment</source>
        <translation>read(STDIN,$buffer,$ENV{&apos;CONTENT_LENGTH&apos;});
@pairs=split(/&amp;/, $buffer); #комментарий</translation>
    </message>
    <message>
        <source>function foo() {
for (var i=1; i&lt;4; i++) s=s+&apos;!&apos; //comment</source>
        <translation>function foo() {
for (var i=1; i&lt;4; i++) s=s+&apos;!&apos; //комментарий</translation>
    </message>
    <message>
        <source>for x=1 to 5 &apos;comment
print str=&quot;String&quot;</source>
        <translation>for x=1 to 5 &apos;комментарий
print str=&quot;Строка&quot;</translation>
    </message>
    <message>
        <source>include&lt;&quot;xxx.html&quot;&gt; /*comment*/
$s=10;</source>
        <translation>include&lt;&quot;xxx.html&quot;&gt; /*комментарий*/
$s=10;</translation>
    </message>
    <message>
        <source>class myclass(baseclass) {
field1=&quot;string&quot;; //comment</source>
        <translation>class myclass(baseclass) {
field1=&quot;string&quot;; //комментарий</translation>
    </message>
    <message>
        <source>SELECT COUNT(*) FROM XXX /*comment*/
WHERE (YYY=54) AND (ZZZ=&quot;Ok&quot;)</source>
        <translation>SELECT COUNT(*) FROM XXX /*комментарий*/
WHERE (YYY=54) AND (ZZZ=&quot;Ok&quot;)</translation>
    </message>
    <message>
        <source>Assembler</source>
        <translation>Ассемблер</translation>
    </message>
    <message>
        <source>class myclass(baseclass) {
int field1=&quot;string&quot;; //comment</source>
        <translation>class myclass(baseclass) {
int field1=&quot;string&quot;; //комментарий</translation>
    </message>
    <message>
        <source>myclass = class(TObject) 
field1: string; {comment}</source>
        <translation>myclass = class(TObject) 
field1: string; {комментарий}</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>LF (Linux, macOS)</source>
        <translation>LF (Linux, macOS)</translation>
    </message>
    <message>
        <source>CR LF (Windows)</source>
        <translation>CR LF (Windows)</translation>
    </message>
    <message>
        <source>Line ends of new files:</source>
        <translation>Концы строк новых файлов:</translation>
    </message>
    <message>
        <source>Font and colours</source>
        <translation>Шрифт и цвета</translation>
    </message>
    <message>
        <source>Window text</source>
        <translation>Текст окна</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Фон:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Текст:</translation>
    </message>
    <message>
        <source>Ch&amp;aracter set:</source>
        <translation>&amp;Кодировка:</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Шрифт:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Размер:</translation>
    </message>
    <message>
        <source>St&amp;yle:</source>
        <translation>&amp;Начертание:</translation>
    </message>
    <message>
        <source>Right edge and wrapping</source>
        <translation>Правая граница и перенос</translation>
    </message>
    <message>
        <source>Enable right edge</source>
        <translation>Показывать правую границу</translation>
    </message>
    <message>
        <source> columns</source>
        <translation> столбцов</translation>
    </message>
    <message>
        <source>Wrap long lines on file load</source>
        <translation>Переносить длинные строки при загрузке файла</translation>
    </message>
    <message>
        <source>Enhanced highlighting for HTML</source>
        <translation>Расширенная подсветка HTML</translation>
    </message>
    <message>
        <source>Break line after edge</source>
        <translation>Переносить строку после границы</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Цвет окна</translation>
    </message>
</context>
<context>
    <name>EditorSearchPage</name>
    <message>
        <source>Error loading the file %1</source>
        <translation>Ошибка при загрузке файла %1</translation>
    </message>
</context>
<context>
    <name>ExternalLinks</name>
    <message>
        <source>no answer in time</source>
        <translation>нет ответа за отведённое время</translation>
    </message>
</context>
<context>
    <name>FileBytes</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Невозможно прочитать &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Overwrite the existing file %1?</source>
        <translation>Перезаписать существующий файл %1?</translation>
    </message>
    <message>
        <source>Cannot load!</source>
        <translation>Невозможно загрузить!</translation>
    </message>
    <message>
        <source>A file with this name already exists.</source>
        <translation>Файл с указанным именем уже существует.</translation>
    </message>
    <message>
        <source>Error copying the file %1</source>
        <translation>Ошибка при копировании файла %1</translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <source>Cannot count the size of &quot;%1&quot; with its pictures: %2</source>
        <translation>Не удаётся подсчитать размер &quot;%1&quot; вместе с рисунками: %2</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>Cannot replace in &quot;%1&quot;: its charset %2 cannot hold &quot;%3&quot;</source>
        <translation>Невозможно заменить в &quot;%1&quot;: кодировка %2 не может содержать &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed since it was searched: nothing was replaced in it. Search again.</source>
        <translation>&quot;%1&quot; изменился после поиска: в нём ничего не заменено. Повторите поиск.</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Style Sheet</source>
        <translation>Таблица стилей</translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message>
        <source>VBScript</source>
        <translation>VBScript</translation>
    </message>
    <message>
        <source>PHP</source>
        <translation>PHP</translation>
    </message>
    <message>
        <source>Perl</source>
        <translation>Perl</translation>
    </message>
    <message>
        <source>Java source</source>
        <translation>Исходный текст Java</translation>
    </message>
    <message>
        <source>SQL</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>C++</source>
        <translation>C++</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>Pascal</translation>
    </message>
    <message>
        <source>Other text</source>
        <translation>Прочий текст</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Java applet</source>
        <translation>Апплет Java</translation>
    </message>
    <message>
        <source>Other object</source>
        <translation>Прочий объект</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Исполняемый файл</translation>
    </message>
    <message>
        <source>Other binary</source>
        <translation>Прочий двоичный</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <source>Default for this file type</source>
        <translation>По умолчанию для этого типа файлов</translation>
    </message>
    <message>
        <source>Set this software default to open from explorer</source>
        <translation>Открывать такие файлы этой программой из файлового менеджера</translation>
    </message>
    <message>
        <source>Add &quot;Open with...&quot; to explorer&apos;s context menu</source>
        <translation>Добавить «Открыть с помощью...» в меню файлового менеджера</translation>
    </message>
    <message>
        <source>Add new</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Расширение:</translation>
    </message>
    <message>
        <source>Content-type:</source>
        <translation>Content-type:</translation>
    </message>
    <message>
        <source>File types:</source>
        <translation>Типы файлов:</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>Расширения:</translation>
    </message>
    <message>
        <source>Only the administrator can change the file types.</source>
        <translation>Типы файлов может изменять только администратор.</translation>
    </message>
    <message>
        <source>(new)</source>
        <translation>(новый)</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Расширение</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>FormParts</name>
    <message>
        <source> bytes</source>
        <translation> байт</translation>
    </message>
    <message>
        <source>Type of file</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Корень</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>Sub-folder</source>
        <translation>Подкаталог</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
</context>
<context>
    <name>FtpListing</name>
    <message>
        <source>The server&apos;s listing has a line that cannot be read: &quot;%1&quot;.</source>
        <translation>В списке файлов сервера есть строка, которую невозможно прочитать: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>FtpMirror</name>
    <message>
        <source>/%1: the server lists a name that is left alone: &quot;%2&quot;.</source>
        <translation>/%1: сервер показывает имя, которое оставлено без изменений: &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>FtpSession</name>
    <message>
        <source>%1: the server&apos;s host key is not known yet (%2). Compare this fingerprint with the one the server&apos;s owner gives before accepting it.</source>
        <translation>%1: ключ сервера ещё не известен (%2). Прежде чем принять его, сравните этот отпечаток с тем, который сообщает владелец сервера.</translation>
    </message>
    <message>
        <source>%1: the server&apos;s host key has changed (now %2) and is refused. If the server was set up anew, remove its old key from %3.</source>
        <translation>%1: ключ сервера изменился (теперь %2) и отвергнут. Если сервер был установлен заново, удалите его старый ключ из %3.</translation>
    </message>
    <message>
        <source>%1: the key file cannot be read.</source>
        <translation>%1: файл ключа не читается.</translation>
    </message>
    <message>
        <source>%1: the start folder &quot;%2&quot; cannot be entered (the server says: %3). Make it on the server, or correct the account&apos;s folder.</source>
        <translation>%1: в начальную папку «%2» войти нельзя (ответ сервера: %3). Создайте её на сервере или исправьте папку учётной записи.</translation>
    </message>
    <message>
        <source>%1: the connection is closed.</source>
        <translation>%1: соединение закрыто.</translation>
    </message>
    <message>
        <source>The FTP server &quot;%1&quot; is no valid host name.</source>
        <translation>Сервер FTP &quot;%1&quot; не является допустимым именем хоста.</translation>
    </message>
    <message>
        <source>The start folder holds a line break.</source>
        <translation>Начальная папка содержит перевод строки.</translation>
    </message>
    <message>
        <source>The FTP library could not start.</source>
        <translation>Не удалось запустить библиотеку FTP.</translation>
    </message>
    <message>
        <source>The proxy &quot;%1&quot; is no valid host name.</source>
        <translation>Прокси &quot;%1&quot; не является допустимым именем хоста.</translation>
    </message>
    <message>
        <source>%1: aborted.</source>
        <translation>%1: прервано.</translation>
    </message>
    <message>
        <source>%1: the name or folder holds a line break.</source>
        <translation>%1: имя или папка содержит перевод строки.</translation>
    </message>
    <message>
        <source>%1: characters that code page %2 cannot hold were sent as &apos;?&apos;.</source>
        <translation>%1: символы, которых нет в кодовой странице %2, отправлены как &apos;?&apos;.</translation>
    </message>
    <message>
        <source>%1: the file changed while it was sent.</source>
        <translation>%1: файл изменился во время отправки.</translation>
    </message>
    <message>
        <source>%1: the name holds a line break.</source>
        <translation>%1: имя содержит перевод строки.</translation>
    </message>
</context>
<context>
    <name>FtpSetup</name>
    <message>
        <source>The external FTP client (Tarvo Ferry FTP 1.1 or later) is not found.
Visit the developer&apos;s site to download Ferry FTP?</source>
        <translation>Внешний клиент FTP (Tarvo Ferry FTP 1.1 или выше) не найден.
Подключиться к сайту разрабтчика, чтобы скачать Ferry FTP?</translation>
    </message>
</context>
<context>
    <name>FtpWiz</name>
    <message>
        <source>The connection was lost!
Upload the next root?</source>
        <translation>Соединение прервано!
Загружать следующий корень?</translation>
    </message>
    <message>
        <source>The work is done.
Close the wizard?</source>
        <translation>Работа завершена.
Закрыть окно мастера?</translation>
    </message>
    <message>
        <source>%1: no password was given.</source>
        <translation>%1: пароль не указан.</translation>
    </message>
</context>
<context>
    <name>FtpWorker</name>
    <message>
        <source>the server&apos;s copy could not be checked: %1</source>
        <translation>копию на сервере не удалось проверить: %1</translation>
    </message>
    <message>
        <source>the server&apos;s copy was changed since the last upload (now %1 bytes, %2); the upload wizard can overwrite it.</source>
        <translation>копия на сервере изменилась после последней отправки (теперь %1 байт, %2); мастер отправки может её заменить.</translation>
    </message>
    <message>
        <source>%1: aborted.</source>
        <translation>%1: прервано.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>The help page &quot;%1&quot; is not installed.</source>
        <translation>Страница справки &quot;%1&quot; не установлена.</translation>
    </message>
</context>
<context>
    <name>Highlighters</name>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
</context>
<context>
    <name>IniCount</name>
    <message>
        <source>%1 is damaged: the count %2 in [%3] is more than the file holds; what it holds is used.</source>
        <translation>%1 повреждён: число %2 в [%3] больше, чем содержит файл; используется то, что в нём есть.</translation>
    </message>
</context>
<context>
    <name>MessageBoxReplacePrompt</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>NewFileLineEnd</name>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>Не удаётся записать файл настроек %1</translation>
    </message>
</context>
<context>
    <name>OldProjectConversion</name>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>Не удаётся импортировать &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error on write file data: cannot create the folder %1</source>
        <translation>Ошибка при записи данных файла: не удаётся создать папку %1</translation>
    </message>
</context>
<context>
    <name>OnClosePage</name>
    <message>
        <source>On close</source>
        <translation>При выходе</translation>
    </message>
    <message>
        <source>Store administrative settings</source>
        <translation>Сохранять настройки администратора</translation>
    </message>
    <message>
        <source>Store local system settings</source>
        <translation>Сохранять настройки этого компьютера</translation>
    </message>
    <message>
        <source>Store current user settings</source>
        <translation>Сохранять настройки текущего пользователя</translation>
    </message>
    <message>
        <source>Only the administrator decides this.</source>
        <translation>Это решает только администратор.</translation>
    </message>
</context>
<context>
    <name>OnStartPage</name>
    <message>
        <source>On start</source>
        <translation>При запуске</translation>
    </message>
</context>
<context>
    <name>OpeningCopy</name>
    <message>
        <source>Cannot keep the opening copy of &quot;%1&quot;: %2</source>
        <translation>Невозможно сохранить исходную копию &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>There is no opening copy of &quot;%1&quot;.</source>
        <translation>Исходной копии &quot;%1&quot; нет.</translation>
    </message>
</context>
<context>
    <name>PackListEditor</name>
    <message>
        <source>Remove the collection &quot;%1&quot;
from this list?</source>
        <translation>Удалить коллекцию &quot;%1&quot;
из данного списка?</translation>
    </message>
    <message>
        <source>Copy this file to the default folder?</source>
        <translation>Копировать этот файл в директорию по умолчанию?</translation>
    </message>
    <message>
        <source>Overwrite the existing file %1?</source>
        <translation>Перезаписать существующий файл %1?</translation>
    </message>
    <message>
        <source>Choose a collection file</source>
        <translation>Выберите файл с коллекцией</translation>
    </message>
    <message>
        <source>KLW3 collections (*.kpk)</source>
        <translation>KLW3 коллекции (*.kpk)</translation>
    </message>
    <message>
        <source>The list of collections cannot be written: %1</source>
        <translation>Не удаётся записать список коллекций: %1</translation>
    </message>
</context>
<context>
    <name>PageRules</name>
    <message>
        <source>Cannot create more than %1 pages.</source>
        <translation>Невозможно создать более %1 страниц.</translation>
    </message>
    <message>
        <source>Error creating a new page!</source>
        <translation>Ошибка при создании новой страницы!(2)</translation>
    </message>
    <message>
        <source>Error loading the file %1</source>
        <translation>Ошибка при загрузке файла %1</translation>
    </message>
    <message>
        <source>Error saving the file %1</source>
        <translation>Ошибка при сохранении файла %1</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменен</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Замена</translation>
    </message>
    <message>
        <source>Save the changes to the file %1?</source>
        <translation>Сохранить изменения в файл %1?</translation>
    </message>
    <message>
        <source>%1 was changed by another program!
Reload this file?</source>
        <translation>%1 изменен внешней программой!
Перегрузить этот файл?</translation>
    </message>
</context>
<context>
    <name>PanelsPage</name>
    <message>
        <source>Edit Existing</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Add Existing</source>
        <translation>Добавить существующую</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Создать новую</translation>
    </message>
    <message>
        <source>The collection editor is not installed.</source>
        <translation>Редактор коллекций не установлен.</translation>
    </message>
    <message>
        <source>All installed packages</source>
        <translation>Все установленные коллекции</translation>
    </message>
    <message>
        <source>Package description</source>
        <translation>Описание коллекции</translation>
    </message>
    <message>
        <source>Package full filename</source>
        <translation>Полное имя файла коллекции</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>PasswordCheck</name>
    <message>
        <source>Invalid password/username</source>
        <translation>Неверный пароль или имя пользователя</translation>
    </message>
    <message>
        <source>The cryptographic library cannot start.</source>
        <translation>Не удаётся запустить библиотеку шифрования.</translation>
    </message>
    <message>
        <source>Not enough memory to protect the password.</source>
        <translation>Недостаточно памяти для защиты пароля.</translation>
    </message>
</context>
<context>
    <name>PasswordFields</name>
    <message>
        <source>new password</source>
        <translation>новый пароль</translation>
    </message>
    <message>
        <source>once again</source>
        <translation>ещё раз</translation>
    </message>
</context>
<context>
    <name>PersonalFields</name>
    <message>
        <source>First name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>Организация:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation>Индекс:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Страна:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Факс:</translation>
    </message>
    <message>
        <source>ICQ:</source>
        <translation>ICQ:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Домашняя страница:</translation>
    </message>
</context>
<context>
    <name>PrefApply</name>
    <message>
        <source>The programs of the suite show the new language when they start again.</source>
        <translation>Программы пакета покажут новый язык при следующем запуске.</translation>
    </message>
    <message>
        <source>Give yourself a password on the &quot;Users&quot; page before you turn on &quot;Use passwords&quot;: without one you could not log in again.</source>
        <translation>Задайте себе пароль на странице «Пользователи», прежде чем включать «Использовать пароли»: без него вы не сможете войти снова.</translation>
    </message>
</context>
<context>
    <name>PrefRules</name>
    <message>
        <source>Do nothing</source>
        <translation>Ничего не делать</translation>
    </message>
    <message>
        <source>Show welcome screen</source>
        <translation>Показать окно приветствия</translation>
    </message>
    <message>
        <source>Begin to create new project</source>
        <translation>Начать создание нового проекта</translation>
    </message>
    <message>
        <source>Begin to create new file</source>
        <translation>Начать создание нового файла</translation>
    </message>
    <message>
        <source>Load last edited project</source>
        <translation>Загрузить последний проект</translation>
    </message>
    <message>
        <source>Load last edited file</source>
        <translation>Загрузить последний файл</translation>
    </message>
    <message>
        <source>Show &quot;Open project&quot; dialog</source>
        <translation>Показать окно «Открыть проект»</translation>
    </message>
    <message>
        <source>Show &quot;Open file&quot; dialog</source>
        <translation>Показать окно «Открыть файл»</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирный</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Bold Italics</source>
        <translation>Жирный курсив</translation>
    </message>
    <message>
        <source>Save the current settings to the chosen file?</source>
        <translation>Сохранить текущие настройки в выбранный файл?</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системная по умолчанию</translation>
    </message>
    <message>
        <source>ANSI characters</source>
        <translation>Символы ANSI</translation>
    </message>
    <message>
        <source>Arabic characters</source>
        <translation>Арабские символы</translation>
    </message>
    <message>
        <source>Baltic characters</source>
        <translation>Балтийские символы</translation>
    </message>
    <message>
        <source>Cyrillic characters</source>
        <translation>Кириллица</translation>
    </message>
    <message>
        <source>Eastern-europe characters</source>
        <translation>Восточноевропейские символы</translation>
    </message>
    <message>
        <source>Greek characters</source>
        <translation>Греческие символы</translation>
    </message>
    <message>
        <source>Hebrew characters</source>
        <translation>Символы иврита</translation>
    </message>
    <message>
        <source>Turkish characters</source>
        <translation>Турецкие символы</translation>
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
</context>
<context>
    <name>PreviewCommand</name>
    <message>
        <source>No web browser is set for this command.</source>
        <translation>Для этой команды не задан браузер.</translation>
    </message>
    <message>
        <source>The web browser &quot;%1&quot; cannot be started: %2</source>
        <translation>Невозможно запустить браузер &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Show the page in the internal browser instead? (Preferences, Applications choose the browsers.)</source>
        <translation>Показать страницу во встроенном браузере? (Браузеры выбираются в Настройки, Приложения.)</translation>
    </message>
</context>
<context>
    <name>PreviewTempFiles</name>
    <message>
        <source>Cannot make a folder for the preview: %1</source>
        <translation>Не удаётся создать папку для просмотра: %1</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ProgramWindow</name>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Загрузить...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Создать...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>Со&amp;хранить...</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Part of the Weboria suite.</source>
        <translation>Входит в набор Weboria.</translation>
    </message>
</context>
<context>
    <name>ProjectCommands</name>
    <message>
        <source>Remove the folder %1
 and all the files in it?</source>
        <translation>Удалить каталог %1
 и все входящие файлы?</translation>
    </message>
    <message>
        <source>Remove the root %1
 and all the files in it?</source>
        <translation>Удалить корень %1
 и все входящие файлы?</translation>
    </message>
    <message>
        <source>Remove the folder %1?</source>
        <translation>Удалить каталог %1?</translation>
    </message>
    <message>
        <source>Remove the root %1?</source>
        <translation>Удалить корень %1?</translation>
    </message>
    <message>
        <source>Remove the file %1?</source>
        <translation>Удалить файл %1?</translation>
    </message>
    <message>
        <source>Delete the file %1 from the disk?</source>
        <translation>Удалить с диска файл %1?</translation>
    </message>
    <message>
        <source>Create the folder %1?</source>
        <translation>Создать директорию  %1 ?</translation>
    </message>
    <message>
        <source>Error deleting the file %1</source>
        <translation>Ошибка при удалении файла %1</translation>
    </message>
    <message>
        <source>This root cannot be removed</source>
        <translation>Невозможно удалить этот корень</translation>
    </message>
    <message>
        <source>A folder with this name already exists!</source>
        <translation>Каталог с таким именем уже существует!</translation>
    </message>
    <message>
        <source>Error creating the folder %1</source>
        <translation>Ошибка при создании директории %1</translation>
    </message>
</context>
<context>
    <name>ProjectDoctor</name>
    <message>
        <source>Delete the blank file %1 from the disk?</source>
        <translation>Удалить пустой файл %1 с диска?</translation>
    </message>
    <message>
        <source>Date set from the disk</source>
        <translation>Дата взята с диска</translation>
    </message>
    <message>
        <source>Removed from the project, kept on the disk</source>
        <translation>Удалён из проекта, оставлен на диске</translation>
    </message>
    <message>
        <source>Deleted from the disk and the project</source>
        <translation>Удалён с диска и из проекта</translation>
    </message>
    <message>
        <source>Removed from the project; could not be deleted from the disk</source>
        <translation>Удалён из проекта; удалить с диска не удалось</translation>
    </message>
    <message>
        <source>Removed from the project</source>
        <translation>Удалён из проекта</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>Error on write file data: %1</source>
        <translation>Ошибка при записи данных файла: %1</translation>
    </message>
    <message>
        <source>The project has no file name.</source>
        <translation>У проекта нет имени файла.</translation>
    </message>
    <message>
        <source>No project file was named.</source>
        <translation>Файл проекта не указан.</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; does not exist.</source>
        <translation>Файл проекта &quot;%1&quot; не существует.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a project file.</source>
        <translation>&quot;%1&quot; не является файлом проекта.</translation>
    </message>
    <message>
        <source>The file names no number of roots; it may have been cut short.</source>
        <translation>В файле не указано число корней; возможно, он обрезан.</translation>
    </message>
    <message>
        <source>The file names %1 roots but holds only %2.</source>
        <translation>В файле указано корней: %1, а записано только %2.</translation>
    </message>
    <message>
        <source>The section [%1] is missing; the root takes default settings.</source>
        <translation>Нет раздела [%1]; корень получает настройки по умолчанию.</translation>
    </message>
    <message>
        <source>Root &quot;%1&quot;: the folder name &quot;%2&quot; is not a single name; the root&apos;s files are left out of every disk and FTP operation.</source>
        <translation>Корень &quot;%1&quot;: имя папки &quot;%2&quot; не является одним именем; файлы корня исключены из всех операций с диском и FTP.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was loaded with problems:
%2</source>
        <translation>Проект &quot;%1&quot; загружен с ошибками:
%2</translation>
    </message>
    <message>
        <source>[%1] %2: the count &quot;%3&quot; is damaged; the records up to the next list were read.</source>
        <translation>[%1] %2: число &quot;%3&quot; повреждено; прочитаны записи до следующего списка.</translation>
    </message>
    <message>
        <source>Root &quot;%1&quot;: the list of its folders is missing.</source>
        <translation>Корень &quot;%1&quot;: нет списка его папок.</translation>
    </message>
    <message>
        <source>Root &quot;%1&quot;: the list of its files is missing.</source>
        <translation>Корень &quot;%1&quot;: нет списка его файлов.</translation>
    </message>
    <message>
        <source>Root &quot;%1&quot;: the folder &quot;%2&quot; has a name that is not a single name; it is left out of every disk and FTP operation.</source>
        <translation>Корень &quot;%1&quot;: имя папки &quot;%2&quot; не является одним именем; она исключена из всех операций с диском и FTP.</translation>
    </message>
    <message>
        <source>Root &quot;%1&quot;: the project file holds %2 of its %3 folders.</source>
        <translation>Корень &quot;%1&quot;: в файле проекта записано папок: %2 из %3.</translation>
    </message>
    <message>
        <source>Root &quot;%1&quot;: the file ends inside the record of &quot;%2&quot;.</source>
        <translation>Корень &quot;%1&quot;: файл обрывается внутри записи &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Root &quot;%1&quot;: the file &quot;%2&quot; (folder &quot;%3&quot;, sub-folder &quot;%4&quot;) has a name that is not a single name; it is left out of every disk and FTP operation.</source>
        <translation>Корень &quot;%1&quot;: имя файла &quot;%2&quot; (папка &quot;%3&quot;, подпапка &quot;%4&quot;) не является одним именем; файл исключён из всех операций с диском и FTP.</translation>
    </message>
    <message>
        <source>Root &quot;%1&quot;: the project file holds %2 of its %3 files.</source>
        <translation>Корень &quot;%1&quot;: в файле проекта записано файлов: %2 из %3.</translation>
    </message>
</context>
<context>
    <name>ProjectFind</name>
    <message>
        <source>&quot;%1&quot; changed since it was searched: nothing was replaced in it. Search again.</source>
        <translation>&quot;%1&quot; изменился после поиска: в нём ничего не заменено. Повторите поиск.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed in its page but not saved.</source>
        <translation>&quot;%1&quot; изменён на странице, но не сохранён.</translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot; with &quot;%2&quot;</source>
        <translation>Замена &quot;%1&quot; на &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Find &quot;%1&quot;</source>
        <translation>Поиск &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>ProjectNames</name>
    <message>
        <source>%1 &quot;%2&quot; contains a line break, which a project cannot hold.</source>
        <translation>%1 &quot;%2&quot; содержит перевод строки, который проект не может хранить.</translation>
    </message>
</context>
<context>
    <name>ProjectPlaces</name>
    <message>
        <source>The folder name is wrong</source>
        <translation>Имя директории неверно</translation>
    </message>
    <message>
        <source>The file name is wrong</source>
        <translation>Имя файла неверно</translation>
    </message>
</context>
<context>
    <name>ProjectSearchSession</name>
    <message>
        <source>Cancelled by a new search</source>
        <translation>Прервано новым поиском</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n hit(s) found before</source>
        <translation>
            <numerusform>Прервано: до этого найдено %n совпадение</numerusform>
            <numerusform>Прервано: до этого найдено %n совпадения</numerusform>
            <numerusform>Прервано: до этого найдено %n совпадений</numerusform>
        </translation>
    </message>
    <message>
        <source>(the first %1 are listed)</source>
        <translation>(показаны первые %1)</translation>
    </message>
    <message numerus="yes">
        <source>%n hit(s) to replace in %1: uncheck what should stay, then Replace</source>
        <translation>
            <numerusform>%n совпадение для замены в %1; снимите отметки с того, что нужно оставить, и нажмите «Заменить»</numerusform>
            <numerusform>%n совпадения для замены в %1; снимите отметки с того, что нужно оставить, и нажмите «Заменить»</numerusform>
            <numerusform>%n совпадений для замены в %1; снимите отметки с того, что нужно оставить, и нажмите «Заменить»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <comment>where the hits are</comment>
        <translation>
            <numerusform>%n файле</numerusform>
            <numerusform>%n файлах</numerusform>
            <numerusform>%n файлах</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PublishQuestions</name>
    <message>
        <source>The server %1 (root &quot;%2&quot;) shows a host key that is not known yet:

%3

Compare it with the fingerprint the server&apos;s owner gives. Accept this key and remember it?</source>
        <translation>Сервер %1 (корень &quot;%2&quot;) предъявляет ещё неизвестный ключ:

%3

Сравните его с отпечатком, который сообщает владелец сервера. Принять этот ключ и запомнить его?</translation>
    </message>
    <message>
        <source>%1 was changed on the server since its last upload (now %2 bytes, %3).
Overwrite it with the project&apos;s copy?</source>
        <translation>%1 изменён на сервере после последней выгрузки (теперь %2 байт, %3).
Заменить его копией из проекта?</translation>
    </message>
    <message numerus="yes">
        <source>%n more file(s) of this root were changed on the server. Give them the same answer?</source>
        <translation>
            <numerusform>На сервере изменён ещё %n файл этого корня. Ответить для него так же?</numerusform>
            <numerusform>На сервере изменены ещё %n файла этого корня. Ответить для них так же?</numerusform>
            <numerusform>На сервере изменены ещё %n файлов этого корня. Ответить для них так же?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PublishState</name>
    <message>
        <source>%1: this is no file of sent marks.</source>
        <translation>%1: это не файл отметок об отправке.</translation>
    </message>
</context>
<context>
    <name>Publishing</name>
    <message>
        <source>FTP password</source>
        <translation>Пароль FTP</translation>
    </message>
    <message>
        <source>Password of %1 at %2 (root &quot;%3&quot;):</source>
        <translation>Пароль %1 на %2 (корень &quot;%3&quot;):</translation>
    </message>
    <message>
        <source>Password of %1 at the proxy %2:</source>
        <translation>Пароль %1 на прокси-сервере %2:</translation>
    </message>
    <message>
        <source>Passphrase of the key %1 (root &quot;%2&quot;):</source>
        <translation>Парольная фраза ключа %1 (корень &quot;%2&quot;):</translation>
    </message>
    <message>
        <source>%1: sent to %2 on saving.</source>
        <translation>%1: отправлен на %2 при сохранении.</translation>
    </message>
    <message>
        <source>%1: not sent on saving: %2</source>
        <translation>%1: не отправлен при сохранении: %2</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Cannot create the folder of &quot;%1&quot;</source>
        <translation>Не удаётся создать папку для &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is locked by another program</source>
        <translation>Файл настроек &quot;%1&quot; заблокирован другой программой</translation>
    </message>
    <message>
        <source>No settings key is open</source>
        <translation>Не открыт ни один раздел настроек</translation>
    </message>
</context>
<context>
    <name>SaveUploader</name>
    <message>
        <source>not sent: the account has no password.</source>
        <translation>не отправлен: у учётной записи нет пароля.</translation>
    </message>
</context>
<context>
    <name>SearchFormParts</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>SearchResultsPanel</name>
    <message>
        <source>The last searches</source>
        <translation>Последние поиски</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Replace checked</source>
        <translation>&amp;Заменить отмеченное</translation>
    </message>
    <message numerus="yes">
        <source>Searching… %n hit(s) so far</source>
        <translation>
            <numerusform>Поиск… пока найдено %n совпадение</numerusform>
            <numerusform>Поиск… пока найдено %n совпадения</numerusform>
            <numerusform>Поиск… пока найдено %n совпадений</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message>
        <source>You are not working with a project at the moment!</source>
        <translation>В настоящий момент вы работаете не с проектом!</translation>
    </message>
    <message>
        <source>No text to find is given!</source>
        <translation>Не указан текст для поиска!</translation>
    </message>
    <message>
        <source>No root is selected!</source>
        <translation>Ни один из корней не выбран!</translation>
    </message>
    <message>
        <source>Choose at least one file type!</source>
        <translation>Требуется выбрать хотя бы один тип файла!</translation>
    </message>
    <message>
        <source>Replace in the whole project?</source>
        <translation>Изменить во всем проекте?</translation>
    </message>
    <message>
        <source>Save the open files before replacing?</source>
        <translation>Сохранить открытые файлы перед заменой?</translation>
    </message>
    <message>
        <source>
(files may be overwritten!)</source>
        <translation>
(файлы могут быть перезаписаны!)</translation>
    </message>
    <message>
        <source>Replacements made: %1</source>
        <translation>Произведено замен: %1</translation>
    </message>
    <message>
        <source>Total found: %1</source>
        <translation>Всего найдено: %1</translation>
    </message>
    <message>
        <source>Error in the regular expression: %1 (position %2)</source>
        <translation>Ошибка в регулярном выражении: %1 (позиция %2)</translation>
    </message>
    <message>
        <source>Replace this occurrence of &quot;%1&quot;?</source>
        <translation>Заменить это находжение &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Choose one of the options first</source>
        <translation>Сначала выберите один из вариантов</translation>
    </message>
    <message>
        <source>Change the date of the file %1?</source>
        <translation>Изменить дату файла %1?</translation>
    </message>
    <message>
        <source>Delete the file %1?</source>
        <translation>Удалить файл %1?</translation>
    </message>
    <message>
        <source>The file is not found in the project!</source>
        <translation>Указанный файл не найден в проекте!</translation>
    </message>
    <message>
        <source>Find modified file: %1</source>
        <translation>Найден изменённый файл: %1</translation>
    </message>
    <message>
        <source>Find blank file: %1</source>
        <translation>Найден пустой файл: %1</translation>
    </message>
    <message>
        <source>Find non-existing file: %1</source>
        <translation>Найден несуществующий файл: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s) found
Continue?</source>
        <translation>
            <numerusform>%n ошибка найдена
Продолжить?</numerusform>
            <numerusform>%n ошибки найдено
Продолжить?</numerusform>
            <numerusform>%n ошибок найдено
Продолжить?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SecretBox</name>
    <message>
        <source>The key for saved passwords is missing (%1); enter the password again.</source>
        <translation>Ключ сохранённых паролей отсутствует (%1); введите пароль снова.</translation>
    </message>
    <message>
        <source>A saved password belongs to another account or another user&apos;s key and cannot be read.</source>
        <translation>Сохранённый пароль относится к другой учётной записи или ключу другого пользователя и не может быть прочитан.</translation>
    </message>
    <message>
        <source>The encryption library could not start.</source>
        <translation>Не удалось запустить библиотеку шифрования.</translation>
    </message>
    <message>
        <source>The password key file &quot;%1&quot; is damaged.</source>
        <translation>Файл ключа паролей &quot;%1&quot; повреждён.</translation>
    </message>
    <message>
        <source>The password key file &quot;%1&quot; cannot be written: %2</source>
        <translation>Не удаётся записать файл ключа паролей &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>A saved password is damaged.</source>
        <translation>Сохранённый пароль повреждён.</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>Path not found: %1</source>
        <translation>Путь не найден: %1</translation>
    </message>
    <message>
        <source>Access denied: %1</source>
        <translation>Нет доступа: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Невозможно открыть %1: %2</translation>
    </message>
    <message>
        <source>no program opens this kind of file</source>
        <translation>нет программы для файлов этого вида</translation>
    </message>
</context>
<context>
    <name>SiteAdopt</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Папка &quot;%1&quot; не существует.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not lie directly in the project&apos;s folder &quot;%2&quot;; a root has to be a folder there.</source>
        <translation>Папка &quot;%1&quot; лежит не прямо в папке проекта &quot;%2&quot;; корнем может быть только папка там.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is already the root &quot;%2&quot;.</source>
        <translation>Папка &quot;%1&quot; уже является корнем &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>the address</source>
        <translation>адрес</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no FTP address of the form ftp://USER@HOST[:PORT]/DIR: %2</source>
        <translation>&quot;%1&quot; не является адресом FTP вида ftp://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР[:ПОРТ]/ПАПКА: %2</translation>
    </message>
    <message>
        <source>it does not start with ftp://</source>
        <translation>он не начинается с ftp://</translation>
    </message>
    <message>
        <source>the server is missing</source>
        <translation>не указан сервер</translation>
    </message>
    <message>
        <source>a password never goes on the command line; the workshop asks for it</source>
        <translation>пароль не указывается в командной строке; мастерская спросит его</translation>
    </message>
</context>
<context>
    <name>SiteCharsets</name>
    <message>
        <source>byte-order mark</source>
        <translation>метка порядка байтов</translation>
    </message>
    <message>
        <source>meta</source>
        <translation>meta</translation>
    </message>
    <message>
        <source>code page</source>
        <translation>кодовая страница</translation>
    </message>
    <message>
        <source>byte 0x%1 is not %2 (%3)</source>
        <translation>байт 0x%1 не относится к %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2), code page %3</source>
        <translation>%1 (%2), кодовая страница %3</translation>
    </message>
    <message>
        <source>CR LF %1, LF %2, CR %3</source>
        <translation>CR LF %1, LF %2, CR %3</translation>
    </message>
</context>
<context>
    <name>SiteCheckCommands</name>
    <message>
        <source>(new page)</source>
        <translation>(новая страница)</translation>
    </message>
    <message>
        <source>Convert every text file of the project to UTF-8?
A copy of each file that changes is kept in a backup folder beside the project file.</source>
        <translation>Перевести все текстовые файлы проекта в UTF-8?
Копия каждого изменяемого файла сохраняется в папке резервных копий рядом с файлом проекта.</translation>
    </message>
    <message>
        <source>Check HTML of %1</source>
        <translation>Проверка HTML %1</translation>
    </message>
    <message>
        <source>Convert site to UTF-8</source>
        <translation>Перевод сайта в UTF-8</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>to UTF-8</source>
        <translation>в UTF-8</translation>
    </message>
    <message>
        <source>backup copies in %1</source>
        <translation>резервные копии в %1</translation>
    </message>
    <message>
        <source>Cancelled: files converted: %1, left alone: %2; the other files and the project&apos;s code page are as they were</source>
        <translation>Прервано: переведено файлов: %1, оставлено без изменений: %2; остальные файлы и кодовая страница проекта не изменились</translation>
    </message>
    <message>
        <source>Files converted: %1, left alone: %2; the project&apos;s code page is UTF-8</source>
        <translation>Переведено файлов: %1, оставлено без изменений: %2; кодовая страница проекта - UTF-8</translation>
    </message>
</context>
<context>
    <name>SiteFinding</name>
    <message>
        <source>broken link</source>
        <translation>битая ссылка</translation>
    </message>
    <message>
        <source>missing anchor</source>
        <translation>нет якоря</translation>
    </message>
    <message>
        <source>broken external link</source>
        <translation>битая внешняя ссылка</translation>
    </message>
    <message>
        <source>redirected link</source>
        <translation>перенаправленная ссылка</translation>
    </message>
    <message>
        <source>unreachable link</source>
        <translation>недоступная ссылка</translation>
    </message>
    <message>
        <source>HTML error</source>
        <translation>ошибка HTML</translation>
    </message>
    <message>
        <source>HTML warning</source>
        <translation>предупреждение HTML</translation>
    </message>
    <message>
        <source>bytes not in charset</source>
        <translation>байты вне кодировки</translation>
    </message>
    <message>
        <source>charset differs from code page</source>
        <translation>кодировка отличается от кодовой страницы</translation>
    </message>
    <message>
        <source>mixed line ends</source>
        <translation>смешанные концы строк</translation>
    </message>
    <message>
        <source>newer on the disk</source>
        <translation>новее на диске</translation>
    </message>
    <message>
        <source>blank file</source>
        <translation>пустой файл</translation>
    </message>
    <message>
        <source>missing file</source>
        <translation>отсутствующий файл</translation>
    </message>
    <message>
        <source>cured</source>
        <translation>вылечено</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>переведён</translation>
    </message>
    <message>
        <source>left alone</source>
        <translation>оставлен без изменений</translation>
    </message>
    <message>
        <source>Cancelled; findings before: %1</source>
        <translation>Прервано; найдено до этого: %1</translation>
    </message>
    <message>
        <source>Findings: %1</source>
        <translation>Найдено: %1</translation>
    </message>
</context>
<context>
    <name>SiteRecode</name>
    <message>
        <source>its bytes are not all %1</source>
        <translation>не все его байты в %1</translation>
    </message>
    <message>
        <source>%1 cannot hold all its characters</source>
        <translation>%1 не может содержать все его символы</translation>
    </message>
    <message>
        <source>Cannot create the backup folder %1</source>
        <translation>Невозможно создать папку резервных копий %1</translation>
    </message>
    <message>
        <source>no backup copy could be made in %1</source>
        <translation>не удалось сделать резервную копию в %1</translation>
    </message>
</context>
<context>
    <name>SiteSync</name>
    <message>
        <source>The root has no folder on disk.</source>
        <translation>У корня нет папки на диске.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 files to add; with the %3 files the project already lists that makes %4, more than the %5 a project can hold. Nothing was added.</source>
        <translation>В &quot;%1&quot; файлов для добавления: %2; вместе с %3 файлами, уже входящими в проект, это %4, больше чем %5, которые может содержать проект. Ничего не добавлено.</translation>
    </message>
    <message>
        <source>The root is no longer in the project.</source>
        <translation>Этого корня больше нет в проекте.</translation>
    </message>
</context>
<context>
    <name>SiteWalk</name>
    <message>
        <source>... and %1 more</source>
        <translation>... и ещё %1</translation>
    </message>
    <message>
        <source>a symbolic link to nothing (%1)</source>
        <translation>символическая ссылка в никуда (%1)</translation>
    </message>
    <message>
        <source>a symbolic link that leads outside the folder (to %1)</source>
        <translation>символическая ссылка за пределы папки (на %1)</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>папку невозможно прочитать</translation>
    </message>
    <message>
        <source>the name holds a line break, which a project cannot hold</source>
        <translation>имя содержит перевод строки, который не может храниться в проекте</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message numerus="yes">
        <source>more than two folder levels below the root (%n file(s)); it can be adopted as a root of its own</source>
        <translation>
            <numerusform>больше двух уровней папок ниже корня (%n файл); её можно сделать отдельным корнем</numerusform>
            <numerusform>больше двух уровней папок ниже корня (%n файла); её можно сделать отдельным корнем</numerusform>
            <numerusform>больше двух уровней папок ниже корня (%n файлов); её можно сделать отдельным корнем</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Папка &quot;%1&quot; не существует.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>Папку &quot;%1&quot; невозможно прочитать.</translation>
    </message>
</context>
<context>
    <name>SyntaxPage</name>
    <message>
        <source>New documents</source>
        <translation>Новые документы</translation>
    </message>
    <message>
        <source>Use XHTML syntax</source>
        <translation>Синтаксис XHTML</translation>
    </message>
    <message>
        <source>Tags in Lowercase</source>
        <translation>Теги в нижнем регистре</translation>
    </message>
    <message>
        <source>Use CSS, as possible</source>
        <translation>По возможности использовать CSS</translation>
    </message>
    <message>
        <source>Copy objects to file location</source>
        <translation>Копировать объекты к файлу</translation>
    </message>
    <message>
        <source>Insert DOCTYPE</source>
        <translation>Вставлять DOCTYPE</translation>
    </message>
    <message>
        <source>Insert document Title</source>
        <translation>Вставлять заголовок документа</translation>
    </message>
    <message>
        <source>Insert META-Keywords</source>
        <translation>Вставлять META-Keywords</translation>
    </message>
    <message>
        <source>Insert META-Description</source>
        <translation>Вставлять META-Description</translation>
    </message>
    <message>
        <source>Insert Charset name</source>
        <translation>Вставлять имя кодировки</translation>
    </message>
    <message>
        <source>Default language is:</source>
        <translation>Язык по умолчанию:</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>Connection and backups</source>
        <translation>Соединение и резервные копии</translation>
    </message>
    <message>
        <source>Live web mode (upload before show)</source>
        <translation>Режим живого сайта (выгружать перед показом)</translation>
    </message>
    <message>
        <source>Create backup of project file before loading</source>
        <translation>Делать резервную копию файла проекта перед загрузкой</translation>
    </message>
    <message>
        <source>FTP buffer size, bytes:</source>
        <translation>Размер буфера FTP, байт:</translation>
    </message>
    <message>
        <source>1 sends the files one by one, in list order</source>
        <translation>1 — файлы отправляются по одному, в порядке списка</translation>
    </message>
    <message>
        <source>Parallel FTP connections per account:</source>
        <translation>Параллельных соединений FTP на учётную запись:</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Pagekiln</source>
        <translation>О программе Pagekiln</translation>
    </message>
    <message>
        <source>Tarvo Software online - click here!</source>
        <translation>Tarvo Software в сети - щёлкните здесь!</translation>
    </message>
    <message>
        <source>Thanks for using this software!</source>
        <translation>Спасибо, что пользуетесь этой программой!</translation>
    </message>
    <message>
        <source>Pagekiln

A workshop for hand-made web sites

Project tree, editor pages,
text tools, components,
wizards and FTP publishing

Built with Qt and QScintilla

Thanks to everyone who
sent ideas and reports</source>
        <translation>Pagekiln

Мастерская сайтов, сделанных вручную

Дерево проекта, страницы редактора,
текстовые инструменты, компоненты,
мастера и выгрузка по FTP

Сделано на Qt и QScintilla

Спасибо всем, кто
присылал идеи и отчёты</translation>
    </message>
</context>
<context>
    <name>TAddFileForm</name>
    <message>
        <source>Type or paste a folder or file and press Enter</source>
        <translation>Введите или вставьте папку или файл и нажмите Enter</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not listed: the file filter or the kinds the project leaves out hide it.</source>
        <translation>&quot;%1&quot; не показан: его скрывает фильтр файлов или исключаемые проектом виды файлов.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; не существует.</translation>
    </message>
    <message>
        <source>Add file to project</source>
        <translation>Добавить файл в проект</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Select Inverse</source>
        <translation>Обратить выбор</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Новый...</translation>
    </message>
    <message>
        <source>Open for edit</source>
        <translation>Открыть для правки</translation>
    </message>
    <message>
        <source>Source...</source>
        <translation>Источник...</translation>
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
        <source>All (*.*)</source>
        <translation>Все (*.*)</translation>
    </message>
    <message>
        <source>Size </source>
        <translation>Размер </translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Источник: %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ок</translation>
    </message>
</context>
<context>
    <name>TAdvFindForm</name>
    <message>
        <source>Extended Find &amp; Replace</source>
        <translation>Расширенный поиск и замена</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Текст для поиска</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Заменить на</translation>
    </message>
    <message>
        <source>Search in: (Roots)</source>
        <translation>Искать в корнях</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>Include all subfolders</source>
        <translation>Включая все подкаталоги</translation>
    </message>
    <message>
        <source>Search in: (types of files)</source>
        <translation>Искать в файлах типов</translation>
    </message>
    <message>
        <source>(All)</source>
        <translation>(Все)</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Только &amp;целые слова</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>С учетом &amp;регистра</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>Регулярное в&amp;ыражение</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>За&amp;менить</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Расширения</translation>
    </message>
</context>
<context>
    <name>TDoctorForm</name>
    <message>
        <source>Check external links</source>
        <translation>Проверять внешние ссылки</translation>
    </message>
    <message>
        <source>Check HTML</source>
        <translation>Проверять HTML</translation>
    </message>
    <message>
        <source>Check encodings</source>
        <translation>Проверять кодировки</translation>
    </message>
    <message>
        <source>Project doctor</source>
        <translation>Доктор проекта</translation>
    </message>
    <message>
        <source>To cure:</source>
        <translation>Лечить:</translation>
    </message>
    <message>
        <source>Delete blank files from project</source>
        <translation>Удалять из проекта пустые файлы</translation>
    </message>
    <message>
        <source>Delete non-existing files from project</source>
        <translation>Удалять из проекта несуществующие файлы</translation>
    </message>
    <message>
        <source>Check links and pictures</source>
        <translation>Проверять ссылки и рисунки</translation>
    </message>
    <message>
        <source>On detect</source>
        <translation>При обнаружении</translation>
    </message>
    <message>
        <source>Auto cure</source>
        <translation>Лечить сразу</translation>
    </message>
    <message>
        <source>Ask for cure</source>
        <translation>Спрашивать</translation>
    </message>
    <message>
        <source>Detect only</source>
        <translation>Только сообщать</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Conform modification dates</source>
        <translation>Согласовать даты изменения</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ок</translation>
    </message>
    <message>
        <source>cures done: %1</source>
        <translation>вылечено: %1</translation>
    </message>
</context>
<context>
    <name>TEditPages</name>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
</context>
<context>
    <name>TFTPWizForm</name>
    <message>
        <source>Delete files on the server that are not in the project</source>
        <translation>Удалять на сервере файлы, которых нет в проекте</translation>
    </message>
    <message>
        <source>To be deleted on the server</source>
        <translation>Будут удалены на сервере</translation>
    </message>
    <message>
        <source>[%1] the server&apos;s folder could not be listed, nothing will be deleted: %2</source>
        <translation>[%1] не удалось получить список папки сервера, ничего не будет удалено: %2</translation>
    </message>
    <message>
        <source>Not deleted on the server:
%1</source>
        <translation>Не удалены на сервере:
%1</translation>
    </message>
    <message>
        <source>FTP upload wizard</source>
        <translation>Мастер выгрузки по FTP</translation>
    </message>
    <message>
        <source>Send files, changed  from</source>
        <translation>Отправить файлы, изменённые с</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>Selected root</source>
        <translation>Выбранный корень</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Свойства...</translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation>Соединиться...</translation>
    </message>
    <message>
        <source>Ignore the Last upload data info</source>
        <translation>Не учитывать даты последней выгрузки</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Enable to select</source>
        <translation>Разрешить выбор</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 байт</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Отправить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Файлы:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> байт</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Дата отправки</translation>
    </message>
    <message>
        <source>to</source>
        <translation>по</translation>
    </message>
</context>
<context>
    <name>TFTPWorkForm</name>
    <message>
        <source>FTP Working...</source>
        <translation>Работа с FTP...</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Текущий файл</translation>
    </message>
    <message>
        <source>Uploading by FTP, please wait...</source>
        <translation>Идет загрузка по FTP, ждите...</translation>
    </message>
    <message>
        <source>Aborting...</source>
        <translation>Прерывание...</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
</context>
<context>
    <name>TFilePropForm</name>
    <message>
        <source>File Properties</source>
        <translation>Свойства файла</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Размер: </translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Путь: </translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Создан: </translation>
    </message>
    <message>
        <source>Fix dates</source>
        <translation>Исправить даты</translation>
    </message>
    <message>
        <source>Recalc with objects</source>
        <translation>Пересчитать с объектами</translation>
    </message>
    <message>
        <source>Cannot set the dates of %1: the file cannot be written</source>
        <translation>Невозможно изменить даты %1: файл недоступен для записи</translation>
    </message>
    <message>
        <source>Size with objects</source>
        <translation>Размер с объектами</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Новый...</translation>
    </message>
    <message>
        <source>Clo&amp;ne</source>
        <translation>Клони&amp;ровать</translation>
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
        <source>Full size: </source>
        <translation>Полный размер: </translation>
    </message>
    <message>
        <source>Time of loading (28k): </source>
        <translation>Время загрузки (28k): </translation>
    </message>
    <message>
        <source>Time of loading (56k): </source>
        <translation>Время загрузки (56k): </translation>
    </message>
    <message>
        <source>Modified: </source>
        <translation>Изменён: </translation>
    </message>
    <message>
        <source>Sent: </source>
        <translation>Отправлен: </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Uploadable</source>
        <translation>Выгружать</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ок</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(по умолчанию)</translation>
    </message>
</context>
<context>
    <name>TFindForm</name>
    <message>
        <source>Find and replace</source>
        <translation>Найти и заменить</translation>
    </message>
    <message>
        <source>Text to find:</source>
        <translation>Текст для поиска:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Заменить на:</translation>
    </message>
    <message>
        <source>Replace options</source>
        <translation>Параметры замены</translation>
    </message>
    <message>
        <source>Prompt on replace</source>
        <translation>Запрос при замене</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Заменить все</translation>
    </message>
    <message>
        <source>All open files</source>
        <translation>Все открытые файлы</translation>
    </message>
    <message>
        <source>All files in project</source>
        <translation>Все файлы проекта</translation>
    </message>
    <message>
        <source>In files</source>
        <translation>В файлах</translation>
    </message>
    <message>
        <source>Search options</source>
        <translation>Параметры поиска</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Только &amp;целые слова</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>С учетом &amp;регистра</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>За&amp;менить</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локально</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Где</translation>
    </message>
</context>
<context>
    <name>TFtpSetupForm</name>
    <message>
        <source>FTP settings</source>
        <translation>Параметры FTP</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Сохранить пароль</translation>
    </message>
    <message>
        <source>Binary mode</source>
        <translation>Двоичный режим</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Использовать прокси-сервер</translation>
    </message>
    <message>
        <source>No socks</source>
        <translation>Без SOCKS</translation>
    </message>
    <message>
        <source>Use socks login</source>
        <translation>Вход на SOCKS</translation>
    </message>
    <message>
        <source>Socks type:</source>
        <translation>Тип SOCKS:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>FTPS (FTP with TLS)</source>
        <translation>FTPS (FTP с TLS)</translation>
    </message>
    <message>
        <source>SFTP (SSH)</source>
        <translation>SFTP (SSH)</translation>
    </message>
    <message>
        <source>none: log in by password</source>
        <translation>нет: вход по паролю</translation>
    </message>
    <message>
        <source>With a key file: the key&apos;s passphrase</source>
        <translation>С файлом ключа: парольная фраза ключа</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Key file</source>
        <translation>Файл ключа</translation>
    </message>
    <message>
        <source>Private key file</source>
        <translation>Файл закрытого ключа</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
</context>
<context>
    <name>TIEForm</name>
    <message>
        <source>Browsing...</source>
        <translation>Просмотр...</translation>
    </message>
    <message>
        <source>Hide the panel</source>
        <translation>Скрыть панель</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Другой...</translation>
    </message>
    <message>
        <source>Your default size; with Shift: choose a size</source>
        <translation>Ваш размер по умолчанию; с Shift - выбрать размер</translation>
    </message>
    <message>
        <source>Tarvo Software online</source>
        <translation>Tarvo Software в сети</translation>
    </message>
    <message>
        <source>Show the panel</source>
        <translation>Показать панель</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Размер окна</translation>
    </message>
    <message>
        <source>use this size as default</source>
        <translation>использовать этот размер по умолчанию</translation>
    </message>
    <message>
        <source>&amp;Apply size</source>
        <translation>&amp;Применить размер</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Просмотр: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Cannot go back!</source>
        <translation>Невозможно вернуться!</translation>
    </message>
    <message>
        <source>Cannot go forward!</source>
        <translation>Невозможно перейти вперед!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Search results</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>&amp;Adopt Existing Folder...</source>
        <translation>&amp;Принять существующую папку...</translation>
    </message>
    <message>
        <source>Check &amp;HTML of the page</source>
        <translation>Проверить &amp;HTML страницы</translation>
    </message>
    <message>
        <source>Convert site to UTF-8...</source>
        <translation>Перевести сайт в UTF-8...</translation>
    </message>
    <message>
        <source>S&amp;ynchronise with disk...</source>
        <translation>С&amp;верить с диском...</translation>
    </message>
    <message>
        <source>%1 new folders, %2 new files and %3 vanished files differ from the disk (Project, Synchronise with disk).</source>
        <translation>Отличия от диска: новых папок %1, новых файлов %2, исчезнувших файлов %3 (Проект, Сверить с диском).</translation>
    </message>
    <message>
        <source>A project is already loaded.
More than one project cannot be loaded
at a time.</source>
        <translation>В настоящий момент проект уже загружен.
Невозможно загрузить более одного проекта
одновременно.</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Печать не выполнена: %1</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>The file is not in the project!</source>
        <translation>Указанный файл не входит в проект!</translation>
    </message>
    <message>
        <source>Project Tree</source>
        <translation>Дерево проекта</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Add file to project</source>
        <translation>Добавить файл в проект</translation>
    </message>
    <message>
        <source>Remove file from project</source>
        <translation>Удалить файл из проекта</translation>
    </message>
    <message>
        <source>Send file via FTP</source>
        <translation>Отправить файл по FTP</translation>
    </message>
    <message>
        <source>Send all project</source>
        <translation>Отправить весь проект</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Новый...</translation>
    </message>
    <message>
        <source>New Projec&amp;t...</source>
        <translation>Новый про&amp;ект...</translation>
    </message>
    <message>
        <source>&amp;New blank</source>
        <translation>&amp;Пустая страница</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Open Pro&amp;ject...</source>
        <translation>Открыть пр&amp;оект...</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>Открыть &amp;снова</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Sa&amp;ve All</source>
        <translation>Сохранить &amp;все</translation>
    </message>
    <message>
        <source>Sav&amp;e Project As...</source>
        <translation>Сохранить проект как...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>C&amp;lose All</source>
        <translation>Закрыть вс&amp;е</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Вернуть</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>В&amp;ырезать</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;SelectAll</source>
        <translation>Выделить &amp;все</translation>
    </message>
    <message>
        <source>&amp;Find/Replace</source>
        <translation>&amp;Найти/Заменить</translation>
    </message>
    <message>
        <source>&amp;Extended F&amp;&amp;R</source>
        <translation>&amp;Расширенный поиск</translation>
    </message>
    <message>
        <source>Text &amp;tools</source>
        <translation>&amp;Текст</translation>
    </message>
    <message>
        <source>Charset con&amp;version</source>
        <translation>&amp;Кодировка</translation>
    </message>
    <message>
        <source>Pr&amp;eferences...</source>
        <translation>&amp;Настройки...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Netscape</source>
        <translation>&amp;Netscape</translation>
    </message>
    <message>
        <source>Other&amp;1</source>
        <translation>Другой &amp;1</translation>
    </message>
    <message>
        <source>Other&amp;2</source>
        <translation>Другой &amp;2</translation>
    </message>
    <message>
        <source>Highlight as</source>
        <translation>Подсветка как</translation>
    </message>
    <message>
        <source>&amp;Command</source>
        <translation>&amp;Команды</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>П&amp;роект</translation>
    </message>
    <message>
        <source>Create &amp;new file...</source>
        <translation>Создать &amp;новый файл...</translation>
    </message>
    <message>
        <source>Ad&amp;d existing file(s)...</source>
        <translation>&amp;Добавить файлы...</translation>
    </message>
    <message>
        <source>&amp;Remove file...</source>
        <translation>&amp;Удалить файл...</translation>
    </message>
    <message>
        <source>Create new &amp;folder...</source>
        <translation>Создать &amp;папку...</translation>
    </message>
    <message>
        <source>&amp;Create New...</source>
        <translation>&amp;Создать...</translation>
    </message>
    <message>
        <source>&amp;Remove Existing...</source>
        <translation>&amp;Удалить...</translation>
    </message>
    <message>
        <source>Re&amp;name file...</source>
        <translation>Пере&amp;именовать файл...</translation>
    </message>
    <message>
        <source>Update...</source>
        <translation>Обновить...</translation>
    </message>
    <message>
        <source>&amp;Send file...</source>
        <translation>&amp;Отправить файл...</translation>
    </message>
    <message>
        <source>Send &amp;project...</source>
        <translation>Отправить &amp;проект...</translation>
    </message>
    <message>
        <source>Main properties...</source>
        <translation>Свойства проекта...</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Статистика...</translation>
    </message>
    <message>
        <source>Project &amp;Doctor...</source>
        <translation>&amp;Доктор проекта...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>&amp;Help contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>Help &amp;context</source>
        <translation>Справка по &amp;слову</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <source>Tarvo Software online...</source>
        <translation>Tarvo Software в сети...</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Unit properties</source>
        <translation>Свойства файла</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Выделить &amp;все</translation>
    </message>
    <message>
        <source>Next page &amp;&gt;&gt;</source>
        <translation>Следующая страница &amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>Prev. page &amp;&lt;&lt;</source>
        <translation>Предыдущая страница &amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>Close page</source>
        <translation>Закрыть страницу</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>A file with this name is already loaded: %1</source>
        <translation>Файл с указанным именем уже загружен: %1</translation>
    </message>
    <message>
        <source>the log-in was refused or left</source>
        <translation>вход отклонён или прерван</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>KLW 3.0 Projects (*.klp)</source>
        <translation>Проекты KLW 3.0 (*.klp)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Корни</translation>
    </message>
</context>
<context>
    <name>TNewDirForm</name>
    <message>
        <source>Create new folder</source>
        <translation>Создать каталог</translation>
    </message>
    <message>
        <source>Root for new folder (select)</source>
        <translation>Корень для нового каталога (выберите)</translation>
    </message>
    <message>
        <source>Folder name (type or select)</source>
        <translation>Имя каталога (введите или выберите)</translation>
    </message>
    <message>
        <source>Sub-folder name (type)</source>
        <translation>Имя подкаталога (введите)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>TNewUserForm</name>
    <message>
        <source>New user</source>
        <translation>Новый пользователь</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>The user &quot;%1&quot; has been created.</source>
        <translation>Пользователь &quot;%1&quot; создан.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
</context>
<context>
    <name>TPassForm</name>
    <message>
        <source>Secure access</source>
        <translation>Защищённый доступ</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>TPrefForm</name>
    <message>
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>On start</source>
        <translation>При запуске</translation>
    </message>
    <message>
        <source>On close</source>
        <translation>При выходе</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Редактор</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Syntax</source>
        <translation>Синтаксис</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Коллекции</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Донастройка</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Типы файлов</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>TProjTree</name>
    <message>
        <source>Add folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not lie in the folder of the root &quot;%2&quot; (%3). A folder beside the roots can become a root of its own (Project, Roots, Adopt Existing Folder).</source>
        <translation>Папка &quot;%1&quot; не лежит в папке корня &quot;%2&quot; (%3). Папка рядом с корнями может стать отдельным корнем (Проект, Корни, Принять существующую папку).</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies more than two folder levels below the root &quot;%2&quot;; a project holds two levels. Such a folder can be adopted as a root of its own.</source>
        <translation>Папка &quot;%1&quot; лежит больше чем на два уровня ниже корня &quot;%2&quot;; проект содержит два уровня. Такую папку можно сделать отдельным корнем.</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Пропущено:</translation>
    </message>
    <message>
        <source>The project is in step with its folders on disk.</source>
        <translation>Проект соответствует своим папкам на диске.</translation>
    </message>
    <message>
        <source>These files are open in pages and stay in the project:
%1</source>
        <translation>Эти файлы открыты на страницах и остаются в проекте:
%1</translation>
    </message>
    <message>
        <source>Adopt an existing folder as a root</source>
        <translation>Принять существующую папку как корень</translation>
    </message>
    <message>
        <source>Open &amp;with</source>
        <translation>Открыть &amp;с помощью</translation>
    </message>
    <message>
        <source>(Sort node)</source>
        <translation>(Упорядочить)</translation>
    </message>
    <message>
        <source>The file is not in the project!</source>
        <translation>Указанный файл не входит в проект!</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Сохранить проект как</translation>
    </message>
    <message>
        <source>KLW 3.0 Projects (*.klp)</source>
        <translation>Проекты KLW 3.0 (*.klp)</translation>
    </message>
    <message>
        <source>Error saving the file %1</source>
        <translation>Ошибка при сохранении файла %1</translation>
    </message>
    <message>
        <source>&amp;Add Unit...</source>
        <translation>&amp;Добавить файл...</translation>
    </message>
    <message>
        <source>&amp;New Unit...</source>
        <translation>&amp;Новый файл...</translation>
    </message>
    <message>
        <source>&amp;Remove Unit...</source>
        <translation>&amp;Удалить файл...</translation>
    </message>
    <message>
        <source>New &amp;folder...</source>
        <translation>Новый &amp;каталог...</translation>
    </message>
    <message>
        <source>Add fol&amp;der...</source>
        <translation>Добавить ка&amp;талог...</translation>
    </message>
    <message>
        <source>&amp;Remove folder...</source>
        <translation>Удалить ка&amp;талог...</translation>
    </message>
    <message>
        <source>Insert &amp;URL</source>
        <translation>Вставить &amp;адрес</translation>
    </message>
    <message>
        <source>Create &amp;link</source>
        <translation>Создать &amp;ссылку</translation>
    </message>
    <message>
        <source>Insert &amp;image</source>
        <translation>Вставить &amp;рисунок</translation>
    </message>
    <message>
        <source>Insert &amp;style</source>
        <translation>Вставить с&amp;тиль</translation>
    </message>
    <message>
        <source>&amp;Remove root...</source>
        <translation>Удалить &amp;корень...</translation>
    </message>
    <message>
        <source>Root &amp;properties...</source>
        <translation>Свойства к&amp;орня...</translation>
    </message>
    <message>
        <source>Unit &amp;properties...</source>
        <translation>&amp;Свойства файла...</translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation>Соединиться...</translation>
    </message>
    <message>
        <source>Editor 1</source>
        <translation>Редактор 1</translation>
    </message>
    <message>
        <source>Editor 2</source>
        <translation>Редактор 2</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n папка</numerusform>
            <numerusform>%n папки</numerusform>
            <numerusform>%n папок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 and %3 added.</source>
        <translation>%1: добавлено: %2 и %3.</translation>
    </message>
    <message>
        <source>%1 became the root &quot;%2&quot;: %3 and %4.</source>
        <translation>%1 стала корнем &quot;%2&quot;: %3 и %4.</translation>
    </message>
</context>
<context>
    <name>TProject</name>
    <message>
        <source>Cannot create more than %1 files.</source>
        <translation>Невозможно создать более %1 файлов.</translation>
    </message>
    <message>
        <source>The file %1 was made by an unknown program.
Try to load it?</source>
        <translation>Файл %1 создан неизвестным приложением.
Попытаться его загрузить?</translation>
    </message>
    <message>
        <source>The file %1 was made by another version of the program.
Try to load it?</source>
        <translation>Файл %1 создан иной версией программы.
Попытаться его загрузить?</translation>
    </message>
    <message>
        <source>%1: a file of an old version.
Convert it to the new format?</source>
        <translation>%1: файл устаревшей версии.
Конвертировать в новый формат?</translation>
    </message>
    <message>
        <source>Error in the frameset definition.
Try to go on loading?</source>
        <translation>Ошибка определения набора фреймов.
Попытаться продолжить загрузку?</translation>
    </message>
    <message>
        <source>No root to add.</source>
        <translation>Нет корня для добавления.</translation>
    </message>
    <message>
        <source>No folder to add.</source>
        <translation>Нет папки для добавления.</translation>
    </message>
    <message>
        <source>No folder to add to.</source>
        <translation>Нет папки, в которую можно добавить.</translation>
    </message>
    <message>
        <source>No file to add.</source>
        <translation>Нет файла для добавления.</translation>
    </message>
    <message>
        <source>Root name</source>
        <translation>Имя корня</translation>
    </message>
    <message>
        <source>Root folder name</source>
        <translation>Имя папки корня</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Имя папки</translation>
    </message>
    <message>
        <source>File or folder name</source>
        <translation>Имя файла или папки</translation>
    </message>
</context>
<context>
    <name>TSrcViewForm</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
</context>
<context>
    <name>TStatForm</name>
    <message>
        <source>Project statistics</source>
        <translation>Статистика проекта</translation>
    </message>
    <message>
        <source>(click calculate)</source>
        <translation>(нажмите «Вычислить размер»)</translation>
    </message>
    <message>
        <source>Project alias:</source>
        <translation>Название проекта:</translation>
    </message>
    <message>
        <source>Date of creation:</source>
        <translation>Дата создания:</translation>
    </message>
    <message>
        <source>Last edition date:</source>
        <translation>Дата последней правки:</translation>
    </message>
    <message>
        <source>Version number:</source>
        <translation>Номер версии:</translation>
    </message>
    <message>
        <source>Files total:</source>
        <translation>Всего файлов:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Общий размер:</translation>
    </message>
    <message>
        <source>Roots information</source>
        <translation>Сведения о корнях</translation>
    </message>
    <message>
        <source>Number of roots</source>
        <translation>Число корней</translation>
    </message>
    <message>
        <source>Files in root:</source>
        <translation>Файлов в корне:</translation>
    </message>
    <message>
        <source>Files size:</source>
        <translation>Размер файлов:</translation>
    </message>
    <message>
        <source>Root type:</source>
        <translation>Тип корня:</translation>
    </message>
    <message>
        <source>Project tools</source>
        <translation>Средства проекта</translation>
    </message>
    <message>
        <source>Calculate size</source>
        <translation>Вычислить размер</translation>
    </message>
    <message>
        <source>Save &amp;&amp; upload</source>
        <translation>Сохранить и выгрузить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Uploadable:</source>
        <translation>Выгружать:</translation>
    </message>
    <message>
        <source>Doctor</source>
        <translation>Доктор</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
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
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>TSyncForm</name>
    <message>
        <source>Synchronise with disk</source>
        <translation>Сверка с диском</translation>
    </message>
    <message>
        <source>The project and its folders on disk differ:</source>
        <translation>Проект и его папки на диске различаются:</translation>
    </message>
    <message>
        <source>New folders on disk (%1)</source>
        <translation>Новые папки на диске (%1)</translation>
    </message>
    <message>
        <source>New files on disk (%1)</source>
        <translation>Новые файлы на диске (%1)</translation>
    </message>
    <message>
        <source>Files the disk no longer holds (%1)</source>
        <translation>Файлы, которых больше нет на диске (%1)</translation>
    </message>
    <message>
        <source>Left out (%1)</source>
        <translation>Пропущено (%1)</translation>
    </message>
    <message>
        <source>&amp;Add the new folders and files to the project</source>
        <translation>&amp;Добавить новые папки и файлы в проект</translation>
    </message>
    <message>
        <source>&amp;Drop the vanished files from the project (nothing is deleted from the disk)</source>
        <translation>&amp;Убрать исчезнувшие файлы из проекта (с диска ничего не удаляется)</translation>
    </message>
</context>
<context>
    <name>TSysUser</name>
    <message>
        <source>The settings key &quot;%1&quot; cannot be written.</source>
        <translation>Не удаётся записать раздел настроек &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TWelcomeForm</name>
    <message>
        <source>Welcome!</source>
        <translation>Добро пожаловать!</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Create New Project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Создать новый проект</translation>
    </message>
    <message>
        <source>Create New File</source>
        <translation>Новый файл</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>Создать новый файл</translation>
    </message>
    <message>
        <source>Open Last Project</source>
        <translation>Последний проект</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Открыть %1</translation>
    </message>
    <message>
        <source>Open Last File</source>
        <translation>Последний файл</translation>
    </message>
    <message>
        <source>Open Any Project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Open a project from the disk</source>
        <translation>Отрыть проект с диска</translation>
    </message>
    <message>
        <source>Open Any File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open a file from the disk</source>
        <translation>Отрыть файл с диска</translation>
    </message>
    <message>
        <source> Show this screen every time</source>
        <translation> Показывать это окно при запуске</translation>
    </message>
    <message>
        <source>Choose an item to begin with</source>
        <translation>Выберите пункт для начала работы</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Невозможно прочитать &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TextToolCommands</name>
    <message>
        <source>To &amp;Uppercase</source>
        <translation>В &amp;ВЕРХНИЙ регистр</translation>
    </message>
    <message>
        <source>To &amp;Lowercase</source>
        <translation>В &amp;нижний регистр</translation>
    </message>
    <message>
        <source>&amp;Capitalize</source>
        <translation>С &amp;Заглавной</translation>
    </message>
    <message>
        <source>&amp;Strict Capitalize</source>
        <translation>&amp;Строго С Заглавной</translation>
    </message>
    <message>
        <source>Change case</source>
        <translation>Сменить регистр</translation>
    </message>
    <message>
        <source>HTML to Lowercase</source>
        <translation>Теги в нижний регистр</translation>
    </message>
    <message>
        <source>HTML to Uppercase</source>
        <translation>Теги в верхний регистр</translation>
    </message>
    <message>
        <source>Symbols to HTML</source>
        <translation>Символы в HTML</translation>
    </message>
    <message>
        <source>HTML to Symbols</source>
        <translation>HTML в символы</translation>
    </message>
    <message>
        <source>Strip HTML tags</source>
        <translation>Удалить HTML-теги</translation>
    </message>
    <message>
        <source>Remove Extra Spaces</source>
        <translation>Удалить лишние пробелы</translation>
    </message>
    <message>
        <source>Latin keys -&gt; Cyrillic</source>
        <translation>qwerty -&gt;йцукен</translation>
    </message>
    <message>
        <source>Cyrillic keys -&gt; Latin</source>
        <translation>йцукен -&gt; qwerty</translation>
    </message>
    <message>
        <source>Win1251 -&gt; Koi8-R</source>
        <translation>Win1251 -&gt; Koi8-R</translation>
    </message>
    <message>
        <source>Koi8-R -&gt; Win1251</source>
        <translation>Koi8-R -&gt; Win1251</translation>
    </message>
    <message>
        <source>Win1251 -&gt; Alt866</source>
        <translation>Win1251 -&gt; Alt866</translation>
    </message>
    <message>
        <source>Alt866 -&gt; Win1251</source>
        <translation>Alt866 -&gt; Win1251</translation>
    </message>
    <message>
        <source>Win1251 -&gt; Iso88595</source>
        <translation>Win1251 -&gt; Iso88595</translation>
    </message>
    <message>
        <source>Iso88595 -&gt; Win1251</source>
        <translation>Iso88595 -&gt; Win1251</translation>
    </message>
    <message>
        <source>Win1251 -&gt; Mac-Cyr</source>
        <translation>Win1251 -&gt; Mac-Cyr</translation>
    </message>
    <message>
        <source>Mac-Cyr -&gt; Win1251</source>
        <translation>Mac-Cyr -&gt; Win1251</translation>
    </message>
    <message>
        <source>Win1251 -&gt; Koi8-U</source>
        <translation>Win1251 -&gt; Koi8-U</translation>
    </message>
    <message>
        <source>Koi8-U -&gt; Win1251</source>
        <translation>Koi8-U -&gt; Win1251</translation>
    </message>
</context>
<context>
    <name>ToolProject</name>
    <message>
        <source>no such file</source>
        <translation>нет такого файла</translation>
    </message>
    <message>
        <source>an old-format project; &apos;klc import&apos; converts it</source>
        <translation>проект старого формата; его преобразует «klc import»</translation>
    </message>
    <message>
        <source>not loaded</source>
        <translation>не загружен</translation>
    </message>
</context>
<context>
    <name>UiLanguage</name>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>Не удаётся записать файл настроек %1</translation>
    </message>
</context>
<context>
    <name>UnitPlace</name>
    <message>
        <source>These files are links that lead outside the project; they were left alone:
%1</source>
        <translation>Эти файлы - ссылки за пределы проекта; они оставлены без изменений:
%1</translation>
    </message>
</context>
<context>
    <name>UserAccounts</name>
    <message>
        <source>The user name &quot;%1&quot; is already taken.</source>
        <translation>Имя пользователя &quot;%1&quot; уже занято.</translation>
    </message>
    <message>
        <source>Enter a user name.</source>
        <translation>Введите имя пользователя.</translation>
    </message>
    <message>
        <source>A user name cannot begin or end with a blank.</source>
        <translation>Имя пользователя не может начинаться или заканчиваться пробелом.</translation>
    </message>
    <message>
        <source>A user name cannot contain square brackets or line breaks.</source>
        <translation>Имя пользователя не может содержать квадратные скобки и переводы строк.</translation>
    </message>
    <message>
        <source>Only the administrator can create users.</source>
        <translation>Только администратор может создавать пользователей.</translation>
    </message>
    <message>
        <source>Give the new user a password.</source>
        <translation>Задайте пароль для нового пользователя.</translation>
    </message>
</context>
<context>
    <name>UserPage</name>
    <message>
        <source>Private information</source>
        <translation>Личные данные</translation>
    </message>
    <message>
        <source>Log-in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source>The machine settings cannot be written.</source>
        <translation>Не удаётся записать общие настройки компьютера.</translation>
    </message>
</context>
<context>
    <name>klc</name>
    <message>
        <source>Usage: klc console PAGE [--select START:LENGTH] [--caret OFFSET]
                   [--answer yes|no|cancel] [--out FILE]

Reads a program of the workshop&apos;s console language from standard input and runs it
against PAGE, loaded as the active page. The caret stands at OFFSET (default: the end
of the text) and --select selects LENGTH characters from START; offsets count
characters, a line break counting as one. The resulting text is written to FILE
(default: back to PAGE) in the page&apos;s own encoding with CR LF line ends.

Every message of the interpreter goes to standard error as one line; questions get
the --answer given (default cancel). `application savefile` and `application openfile`
work on real files relative to the current folder.

Exit status: 0 after a run, 1 when an error stopped the run (the page is then not
written), 2 for bad arguments.
</source>
        <translation>Использование: klc console СТРАНИЦА [--select НАЧАЛО:ДЛИНА] [--caret ПОЗИЦИЯ]
                   [--answer yes|no|cancel] [--out ФАЙЛ]

Читает программу на языке консоли мастерской со стандартного ввода и выполняет её
над СТРАНИЦЕЙ, загруженной как активная страница. Курсор стоит в ПОЗИЦИИ (по
умолчанию в конце текста), а --select выделяет ДЛИНУ символов от НАЧАЛА; позиции
считаются в символах, перевод строки считается за один. Получившийся текст
записывается в ФАЙЛ (по умолчанию обратно в СТРАНИЦУ) в собственной кодировке
страницы с концами строк CR LF.

Каждое сообщение интерпретатора выводится в стандартный поток ошибок одной строкой;
на вопросы дается ответ из --answer (по умолчанию cancel). `application savefile` и
`application openfile` работают с настоящими файлами относительно текущей папки.

Код завершения: 0 после выполнения, 1 ошибка остановила выполнение (страница тогда
не записывается), 2 неверные аргументы.
</translation>
    </message>
    <message>
        <source>run a console program from standard input against a page</source>
        <translation>выполнить программу консоли со стандартного ввода над страницей</translation>
    </message>
    <message>
        <source>Usage: klc doctor PROJECT.klp [--fix [--delete]] [--blank] [--missing] [--dates] [--links] [--external]
                          [--html] [--encodings]

Checks every file of the project and prints one line per finding:
  --blank    &quot;Find blank file: &quot; + full name (0 bytes, or missing)
  --missing  &quot;Find non-existing file: &quot; + full name
  --dates    &quot;Find modified file: &quot; + full name (newer on disk than the project says)
  --links    links of HTML and CSS files into the site that name no existing file
             (&quot;broken link&quot;) or no existing #anchor (&quot;missing anchor&quot;)
  --external links to other sites (http, https) that answer with an error, lead
             elsewhere or do not answer; each address is asked once
  --html     errors and warnings of HTML Tidy about each page (pages are not changed)
  --encodings text files whose bytes do not decode in their declared charset,
             pages declaring a charset other than their root&apos;s code page, files
             mixing line ends
Site findings print as FILE:LINE:COLUMN: KIND: TARGET.
Without a check option the first three checks run.

  --fix      cure what was found: blank and missing files are removed from the
             project, dates corrected; the project file is saved. Each cure done
             is listed. Site findings are only listed.
  --delete   with --fix: blank files are deleted from the disk too (each question
             &quot;Delete the blank file ... from the disk?&quot; is printed on standard
             error and answered yes); without it they stay on the disk

Exit status: 0 nothing found, 1 something found or a damaged project (never saved),
2 bad usage or a missing or broken project.
</source>
        <translation>Использование: klc doctor ПРОЕКТ.klp [--fix [--delete]] [--blank] [--missing] [--dates] [--links] [--external]
                          [--html] [--encodings]

Проверяет каждый файл проекта и выводит по строке на каждую находку:
  --blank    &quot;Найден пустой файл: &quot; + полное имя (0 байт или файла нет)
  --missing  &quot;Найден несуществующий файл: &quot; + полное имя
  --dates    &quot;Найден изменённый файл: &quot; + полное имя (на диске новее, чем в проекте)
  --links    ссылки файлов HTML и CSS внутри сайта, не ведущие ни к какому файлу
             (&quot;битая ссылка&quot;) или к несуществующему #якорю (&quot;нет якоря&quot;)
  --external ссылки на другие сайты (http, https), которые отвечают ошибкой,
             перенаправляют или не отвечают; каждый адрес запрашивается один раз
  --html     ошибки и предупреждения HTML Tidy о каждой странице (страницы не меняются)
  --encodings текстовые файлы, байты которых не читаются в их кодировке, страницы
             с кодировкой, отличной от кодовой страницы их корня, файлы со смешанными
             концами строк
Находки по сайту выводятся как ФАЙЛ:СТРОКА:СТОЛБЕЦ: ВИД: ЦЕЛЬ.
Без параметров проверки выполняются первые три проверки.

  --fix      вылечить найденное: пустые и отсутствующие файлы удаляются из проекта,
             даты исправляются; файл проекта сохраняется. Каждое исправление
             выводится. Находки по сайту только выводятся.
  --delete   вместе с --fix: пустые файлы удаляются и с диска (каждый вопрос
             &quot;Удалить пустой файл ... с диска?&quot; выводится в стандартный поток ошибок
             с ответом &quot;да&quot;); без него они остаются на диске

Код завершения: 0 ничего не найдено, 1 что-то найдено или проект повреждён (он не
сохраняется), 2 неверный вызов, отсутствующий или повреждённый проект.
</translation>
    </message>
    <message>
        <source>check a project&apos;s files, links, HTML and encodings</source>
        <translation>проверить файлы, ссылки, HTML и кодировки проекта</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 требует значения</translation>
    </message>
    <message>
        <source>--max-columns takes a number of characters, 0 for whole lines</source>
        <translation>--max-columns принимает число символов, 0 — строки целиком</translation>
    </message>
    <message>
        <source>--type takes a text file type, 0 to 10</source>
        <translation>--type принимает тип текстового файла, от 0 до 10</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>expects a project file and a text</source>
        <translation>ожидаются файл проекта и текст</translation>
    </message>
    <message>
        <source>--count, --files-with-matches and --json go one at a time</source>
        <translation>--count, --files-with-matches и --json используются по одному</translation>
    </message>
    <message>
        <source>--yes goes with --replace</source>
        <translation>--yes используется вместе с --replace</translation>
    </message>
    <message>
        <source>%1: no root &apos;%2&apos;</source>
        <translation>%1: нет корня &apos;%2&apos;</translation>
    </message>
    <message numerus="yes">
        <source>klc find: %n file(s) would change; nothing written without --yes</source>
        <translation>
            <numerusform>klc find: изменился бы %n файл; без --yes ничего не записано</numerusform>
            <numerusform>klc find: изменились бы %n файла; без --yes ничего не записано</numerusform>
            <numerusform>klc find: изменились бы %n файлов; без --yes ничего не записано</numerusform>
        </translation>
    </message>
    <message>
        <source>find and replace text in a project&apos;s files</source>
        <translation>найти и заменить текст в файлах проекта</translation>
    </message>
    <message>
        <source>Usage: klc import OLD.klp

Converts a project file of the older format (first line &quot;@KLP&quot;) in place: the old
file is kept beside it with &quot;.bak&quot; appended, the project is rewritten with a root
&quot;Imported&quot; holding its folders and files and a root &quot;Template&quot; for its head and
body fragments, and pages written in KOI8-R, KOI8-U or code page 866 are converted
to Windows-1251. Questions are answered Yes. Prints where the old file went.

Exit status: 0 converted, 1 writing failed, 2 the file is missing or no readable
old-format project (nothing is written then).
</source>
        <translation>Использование: klc import СТАРЫЙ.klp

Преобразует на месте файл проекта старого формата (первая строка &quot;@KLP&quot;): старый
файл остается рядом с добавленным &quot;.bak&quot;, проект переписывается с корнем
&quot;Imported&quot;, где лежат его папки и файлы, и корнем &quot;Template&quot; для фрагментов head
и body, а страницы в KOI8-R, KOI8-U или кодовой странице 866 переводятся в
Windows-1251. На вопросы дается ответ &quot;Да&quot;. Выводит, куда перемещен старый файл.

Код завершения: 0 преобразовано, 1 запись не удалась, 2 файла нет или это не
читаемый проект старого формата (тогда ничего не записывается).
</translation>
    </message>
    <message>
        <source>convert an old-format project in place</source>
        <translation>преобразовать проект старого формата на месте</translation>
    </message>
    <message>
        <source>Usage: klc init SITE_DIR PROJECT.klp [--alias NAME] [--ftp ftp://USER@HOST[:PORT]/DIR]

Makes a project over a site folder that exists: the folder becomes the project&apos;s
root as it is, and every file and folder below it (two folder levels) is added
with the type its extension has in the file-type table. Nothing is written into
the site; only PROJECT.klp is made. The root folder is kept relative to the
project when SITE_DIR lies in the project file&apos;s folder.

Left out: the suite&apos;s own working files, .git, .svn and .hg folders, editor backups
(*~, .#*, *.swp), .DS_Store and Thumbs.db, symbolic links leading outside the
folder, and folders deeper than two levels (listed with the reason).

  --alias NAME   the project&apos;s name (default: the folder&apos;s name)
  --ftp URL      the root&apos;s FTP account: server, port, folder and user; the
                 password is asked for when publishing, never taken from here

Exit status: 0 made, 1 the site holds more files than a project can (5000) or the
project could not be written, 2 bad usage, a missing folder or an existing project
file (never overwritten).
</source>
        <translation>Использование: klc init ПАПКА_САЙТА ПРОЕКТ.klp [--alias ИМЯ] [--ftp ftp://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР[:ПОРТ]/ПАПКА]

Создает проект над существующей папкой сайта: папка становится корнем проекта
как есть, и каждый файл и папка внутри нее (два уровня папок) добавляются с типом,
который их расширение имеет в таблице типов файлов. В сайт ничего не пишется;
создается только ПРОЕКТ.klp. Корневая папка хранится относительно проекта, если
ПАПКА_САЙТА лежит в папке файла проекта.

Пропускаются: рабочие файлы самого пакета, папки .git, .svn и .hg, резервные копии
редакторов (*~, .#*, *.swp), .DS_Store и Thumbs.db, символические ссылки, ведущие
за пределы папки, и папки глубже двух уровней (они перечисляются с причиной).

  --alias ИМЯ    имя проекта (по умолчанию имя папки)
  --ftp АДРЕС    учетная запись FTP корня: сервер, порт, папка и пользователь;
                 пароль спрашивается при публикации и никогда не берется отсюда

Код завершения: 0 создан, 1 в сайте больше файлов, чем вмещает проект (5000), или
проект не удалось записать, 2 неверный вызов, отсутствующая папка или уже
существующий файл проекта (он никогда не перезаписывается).
</translation>
    </message>
    <message>
        <source>make a project over an existing site folder</source>
        <translation>создать проект над существующей папкой сайта</translation>
    </message>
    <message>
        <source>upload a project&apos;s changed files by FTP</source>
        <translation>выгрузить изменённые файлы проекта по FTP</translation>
    </message>
    <message>
        <source>Usage: klc recode PROJECT.klp --to CHARSET

Converts every text file of the project (pages, style sheets, scripts, other text)
to CHARSET (for example utf-8) and makes the pages&apos; &lt;meta&gt; charset name it. Each
file is read in its own charset (byte-order mark, &lt;meta&gt;, valid UTF-8, else its
root&apos;s code page), keeps its line ends and is replaced atomically. Before a file
changes, a copy goes to a dated backup folder beside the project file. A file whose
bytes do not decode, or which CHARSET cannot hold, is left alone and listed. At the
end the project&apos;s code page becomes CHARSET and the project file is saved.

Prints &quot;converted: FILE&quot; and &quot;left alone: FILE: REASON&quot; lines, then the backup
folder.

Exit status: 0 every file converted or already in CHARSET, 1 some left alone or
a damaged project (nothing written),
2 bad usage, an unknown charset, or a missing or broken project.
</source>
        <translation>Использование: klc recode ПРОЕКТ.klp --to КОДИРОВКА

Переводит каждый текстовый файл проекта (страницы, таблицы стилей, скрипты, прочий
текст) в КОДИРОВКУ (например, utf-8) и указывает ее в &lt;meta&gt; charset страниц.
Каждый файл читается в своей кодировке (метка порядка байтов, &lt;meta&gt;, верный
UTF-8, иначе кодовая страница его корня), сохраняет свои концы строк и заменяется
атомарно. Перед изменением файла его копия кладется в папку резервных копий с датой
рядом с файлом проекта. Файл, байты которого не декодируются или который КОДИРОВКА
не может вместить, остается нетронутым и перечисляется. В конце кодовой страницей
проекта становится КОДИРОВКА, и файл проекта сохраняется.

Выводит строки &quot;converted: ФАЙЛ&quot; и &quot;left alone: ФАЙЛ: ПРИЧИНА&quot;, затем папку
резервных копий.

Код завершения: 0 каждый файл преобразован или уже в КОДИРОВКЕ, 1 часть файлов
оставлена нетронутой или проект поврежден (ничего не записано),
2 неверный вызов, неизвестная кодировка, отсутствующий или поврежденный проект.
</translation>
    </message>
    <message>
        <source>convert every text file of a project to one charset</source>
        <translation>перевести все текстовые файлы проекта в одну кодировку</translation>
    </message>
    <message>
        <source>Usage: klc show PROJECT.klp

Loads the project (every question answered Yes, nothing written) and prints it as
one JSON object: the project&apos;s fields, its FTP account and decoration, and each
root with its folders and files. Dates are local ISO 8601; saved passwords are
shown as &quot;***&quot;. Problems found while loading go to standard error.

Exit status: 0 shown, 1 shown from a damaged project, 2 the file is missing or no
readable project.
</source>
        <translation>Использование: klc show ПРОЕКТ.klp

Загружает проект (на каждый вопрос ответ &quot;Да&quot;, ничего не записывается) и выводит его
одним объектом JSON: поля проекта, его учетную запись FTP и оформление, а также
каждый корень с его папками и файлами. Даты - местные в ISO 8601; сохраненные пароли
показываются как &quot;***&quot;. Неполадки, найденные при загрузке, выводятся в стандартный
поток ошибок.

Код завершения: 0 показан, 1 показан поврежденный проект, 2 файла нет или это не
читаемый проект.
</translation>
    </message>
    <message>
        <source>print a project file as JSON</source>
        <translation>вывести файл проекта в виде JSON</translation>
    </message>
    <message>
        <source>Usage: klc stats PROJECT.klp

Prints the project&apos;s alias, dates, version, file count and total size, then for
each root its files, type number, upload flag and size. A size is shown as a size
text (kb, Mb, Gb; empty under 1024 bytes) followed by the bytes.

Exit status: 0 shown, 1 shown from a damaged project (the damage is told on
standard error), 2 bad usage or a missing or broken project.
</source>
        <translation>Использование: klc stats ПРОЕКТ.klp

Выводит название проекта, даты, версию, число файлов и общий размер, затем для каждого
корня - его файлы, номер типа, признак выгрузки и размер. Размер показывается текстом
(kb, Mb, Gb; пусто, если меньше 1024 байт) и числом байтов.

Код завершения: 0 показано, 1 показано по повреждённому проекту (о повреждении сказано
в стандартном потоке ошибок), 2 неверный вызов, отсутствующий или повреждённый проект.
</translation>
    </message>
    <message>
        <source>print a project&apos;s statistics</source>
        <translation>вывести статистику проекта</translation>
    </message>
    <message>
        <source>Usage: klc sync PROJECT.klp [--dry-run] [--drop-missing]

Compares every root of the project with its folder on disk. Folders and files that
appeared on disk are added (with the type of their extension); files the project
lists but the disk no longer holds are listed, and dropped from the project with
--drop-missing (nothing is ever deleted from the disk). The same kinds are left
out as by &apos;klc init&apos;, plus the project&apos;s own exclude patterns.

  --dry-run       only list the differences; nothing is written
  --drop-missing  drop the vanished files from the project

Exit status: 0 nothing to do, or everything done; 1 differences are left (a dry
run that found some, or vanished files kept), or a damaged project (nothing
written); 2 bad usage, a missing or broken
project, too many files for a project, or the project could not be written.
</source>
        <translation>Использование: klc sync ПРОЕКТ.klp [--dry-run] [--drop-missing]

Сравнивает каждый корень проекта с его папкой на диске. Появившиеся на диске папки
и файлы добавляются (с типом их расширения); файлы, которые есть в проекте, но
которых больше нет на диске, перечисляются и с --drop-missing убираются из проекта
(с диска никогда ничего не удаляется). Пропускается то же, что и в &apos;klc init&apos;,
а также то, что подходит под шаблоны исключений проекта.

  --dry-run       только перечислить различия; ничего не записывается
  --drop-missing  убрать исчезнувшие файлы из проекта

Код завершения: 0 делать нечего или все сделано; 1 остались различия (пробный
запуск нашел их или исчезнувшие файлы оставлены) или проект поврежден (ничего не
записано); 2 неверный вызов, отсутствующий или поврежденный проект, слишком много
файлов для проекта или проект не удалось записать.
</translation>
    </message>
    <message>
        <source>bring a project in step with its folders on disk</source>
        <translation>привести проект в соответствие с его папками на диске</translation>
    </message>
    <message>
        <source>run a text tool on standard input</source>
        <translation>применить текстовый инструмент к стандартному вводу</translation>
    </message>
    <message>
        <source>Usage: klc COMMAND [ARGS]

The workshop&apos;s command-line tool.

Commands:
</source>
        <translation>Использование: klc КОМАНДА [АРГУМЕНТЫ]

Инструмент командной строки мастерской.

Команды:
</translation>
    </message>
    <message>
        <source>
&apos;klc COMMAND --help&apos; tells more about a command.
</source>
        <translation>
&apos;klc КОМАНДА --help&apos; расскажет о команде подробнее.
</translation>
    </message>
    <message>
        <source>%1: the project is damaged; nothing written</source>
        <translation>%1: проект повреждён; ничего не записано</translation>
    </message>
    <message>
        <source>klc: a command is missing; &apos;klc --help&apos; lists them</source>
        <translation>klc: не указана команда; их список выводит &apos;klc --help&apos;</translation>
    </message>
    <message>
        <source>klc: unknown command &apos;%1&apos;; &apos;klc --help&apos; lists the commands</source>
        <translation>klc: неизвестная команда &apos;%1&apos;; список команд выводит &apos;klc --help&apos;</translation>
    </message>
    <message>
        <source>To Lowercase</source>
        <translation>В нижний регистр</translation>
    </message>
    <message>
        <source>To Uppercase</source>
        <translation>В верхний регистр</translation>
    </message>
    <message>
        <source>Capitalize</source>
        <translation>С прописной буквы</translation>
    </message>
    <message>
        <source>Strict Capitalize</source>
        <translation>Строго с прописной буквы</translation>
    </message>
    <message>
        <source>Change case</source>
        <translation>Сменить регистр</translation>
    </message>
    <message>
        <source>HTML to Lowercase</source>
        <translation>HTML в нижний регистр</translation>
    </message>
    <message>
        <source>HTML to Uppercase</source>
        <translation>HTML в верхний регистр</translation>
    </message>
    <message>
        <source>Symbols to HTML</source>
        <translation>Символы в HTML</translation>
    </message>
    <message>
        <source>HTML to Symbols</source>
        <translation>HTML в символы</translation>
    </message>
    <message>
        <source>Strip HTML tags</source>
        <translation>Удалить теги HTML</translation>
    </message>
    <message>
        <source>Remove Extra Spaces</source>
        <translation>Удалить лишние пробелы</translation>
    </message>
    <message>
        <source>Cyrillic keys -&gt; Latin</source>
        <translation>Русская раскладка -&gt; латинская</translation>
    </message>
    <message>
        <source>Latin keys -&gt; Cyrillic</source>
        <translation>Латинская раскладка -&gt; русская</translation>
    </message>
    <message>
        <source>Usage: klc text WORD &lt; input &gt; output

Runs one text tool on standard input and writes the result to standard output.

Words working on UTF-8 text:
</source>
        <translation>Использование: klc text СЛОВО &lt; ввод &gt; вывод

Применяет один текстовый инструмент к стандартному вводу и пишет результат в стандартный вывод.

Слова, работающие с текстом в UTF-8:
</translation>
    </message>
    <message>
        <source>Words working on raw bytes (Windows-1251 and the other Cyrillic code pages):
</source>
        <translation>Слова, работающие с байтами как есть (Windows-1251 и другие кириллические кодовые страницы):
</translation>
    </message>
    <message>
        <source>a word is missing; &apos;klc text --help&apos; lists the words</source>
        <translation>не указано слово; список слов: &apos;klc text --help&apos;</translation>
    </message>
    <message>
        <source>takes one word, got %1; &apos;klc text --help&apos; lists the words</source>
        <translation>принимает одно слово, получено %1; список слов: &apos;klc text --help&apos;</translation>
    </message>
    <message>
        <source>klc text: standard input is not UTF-8 text; convert it first (the cpconv words take Windows-1251 bytes)</source>
        <translation>klc text: стандартный ввод - не текст в UTF-8; сначала преобразуйте его (слова cpconv принимают байты Windows-1251)</translation>
    </message>
    <message>
        <source>unknown word &apos;%1&apos;; &apos;klc text --help&apos; lists the words</source>
        <translation>неизвестное слово &apos;%1&apos;; список слов: &apos;klc text --help&apos;</translation>
    </message>
    <message>
        <source>only one PAGE may be given</source>
        <translation>можно указать только одну СТРАНИЦУ</translation>
    </message>
    <message>
        <source>--caret needs an offset of 0 or more</source>
        <translation>--caret требует смещения 0 или больше</translation>
    </message>
    <message>
        <source>--select needs START:LENGTH</source>
        <translation>--select требует НАЧАЛО:ДЛИНА</translation>
    </message>
    <message>
        <source>--answer must be yes, no or cancel</source>
        <translation>--answer принимает yes, no или cancel</translation>
    </message>
    <message>
        <source>PAGE is missing</source>
        <translation>не указана СТРАНИЦА</translation>
    </message>
    <message>
        <source>cannot read the page %1</source>
        <translation>не удаётся прочитать страницу %1</translation>
    </message>
    <message numerus="yes">
        <source>the page has only %n character(s)</source>
        <translation>
            <numerusform>на странице всего %n символ</numerusform>
            <numerusform>на странице всего %n символа</numerusform>
            <numerusform>на странице всего %n символов</numerusform>
        </translation>
    </message>
    <message>
        <source>klc console: cannot write %1: %2</source>
        <translation>klc console: не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>expects one project file</source>
        <translation>ожидается один файл проекта</translation>
    </message>
    <message>
        <source>--delete needs --fix</source>
        <translation>--delete требует --fix</translation>
    </message>
    <message>
        <source>not an old-format project (its first line is not &quot;@KLP&quot;)</source>
        <translation>это не проект старого формата (его первая строка - не &quot;@KLP&quot;)</translation>
    </message>
    <message>
        <source>expects a site folder and a project file</source>
        <translation>ожидаются папка сайта и файл проекта</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: такой папки нет</translation>
    </message>
    <message>
        <source>%1: exists already; it is never overwritten</source>
        <translation>%1: уже существует; он никогда не перезаписывается</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>пропущено: %1</translation>
    </message>
    <message>
        <source>%1: %2 and %3 added, %4 left out (%5 of the excluded kinds)</source>
        <translation>%1: добавлено: %2 и %3, пропущено: %4 (исключённых видов: %5)</translation>
    </message>
    <message>
        <source>--connections takes a number from 1 to %1</source>
        <translation>--connections принимает число от 1 до %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date and time</source>
        <translation>&apos;%1&apos; - это не дата и время</translation>
    </message>
    <message>
        <source>a project file is missing</source>
        <translation>не указан файл проекта</translation>
    </message>
    <message>
        <source>going on with the next root</source>
        <translation>переход к следующему корню</translation>
    </message>
    <message>
        <source>[%1] %2 sent</source>
        <translation>[%1] %2 отправлен</translation>
    </message>
    <message>
        <source>[%1] %2 failed: %3</source>
        <translation>[%1] %2 не отправлен: %3</translation>
    </message>
    <message>
        <source>[%1] connecting to %2</source>
        <translation>[%1] соединение с %2</translation>
    </message>
    <message>
        <source>[%1] failed: %2</source>
        <translation>[%1] ошибка: %2</translation>
    </message>
    <message>
        <source>%1, %2 bytes</source>
        <translation>%1, %2 байт</translation>
    </message>
    <message>
        <source>[%1] the server&apos;s folder could not be listed, nothing is deleted: %2</source>
        <translation>[%1] не удалось получить список папки на сервере, ничего не удалено: %2</translation>
    </message>
    <message>
        <source>[%1] %2 deleted</source>
        <translation>[%1] %2 удалён</translation>
    </message>
    <message>
        <source>[%1] %2 not deleted: %3</source>
        <translation>[%1] %2 не удалён: %3</translation>
    </message>
    <message>
        <source>no uploaded root &apos;%1&apos;</source>
        <translation>нет выгружаемого корня &apos;%1&apos;</translation>
    </message>
    <message>
        <source>[%1] the host key of %2 is not known yet: %3 (%4)</source>
        <translation>[%1] ключ сервера %2 ещё не известен: %3 (%4)</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>принят</translation>
    </message>
    <message>
        <source>refused; --accept-new-host-key accepts it</source>
        <translation>отклонён; --accept-new-host-key принимает его</translation>
    </message>
    <message numerus="yes">
        <source>, %n deletion(s)</source>
        <translation>
            <numerusform>, %n удаление</numerusform>
            <numerusform>, %n удаления</numerusform>
            <numerusform>, %n удалений</numerusform>
        </translation>
    </message>
    <message>
        <source>[%1] %2 changed on the server since its last upload (now %3 bytes, %4): %5</source>
        <translation>[%1] %2 изменён на сервере после последней выгрузки (теперь %3 байт, %4): %5</translation>
    </message>
    <message>
        <source>overwritten</source>
        <translation>перезаписан</translation>
    </message>
    <message>
        <source>left alone; --overwrite-changed sends it</source>
        <translation>оставлен как есть; --overwrite-changed отправляет его</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) sent</source>
        <translation>
            <numerusform>отправлено %1 из %n файла</numerusform>
            <numerusform>отправлено %1 из %n файлов</numerusform>
            <numerusform>отправлено %1 из %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>expects one project file and --to CHARSET</source>
        <translation>ожидаются один файл проекта и --to КОДИРОВКА</translation>
    </message>
    <message>
        <source>unknown charset %1</source>
        <translation>неизвестная кодировка %1</translation>
    </message>
    <message>
        <source>converted: %1</source>
        <translation>переведён: %1</translation>
    </message>
    <message>
        <source>left alone: %1: %2</source>
        <translation>оставлен без изменений: %1: %2</translation>
    </message>
    <message>
        <source>backup copies: %1</source>
        <translation>резервные копии: %1</translation>
    </message>
    <message>
        <source>(%1 bytes)</source>
        <translation>(%1 байт)</translation>
    </message>
    <message>
        <source>Project alias:</source>
        <translation>Название проекта:</translation>
    </message>
    <message>
        <source>Date of creation:</source>
        <translation>Дата создания:</translation>
    </message>
    <message>
        <source>Last edition date:</source>
        <translation>Дата последней правки:</translation>
    </message>
    <message>
        <source>Version number:</source>
        <translation>Номер версии:</translation>
    </message>
    <message>
        <source>Files total:</source>
        <translation>Всего файлов:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Общий размер:</translation>
    </message>
    <message>
        <source>Number of roots:</source>
        <translation>Число корней:</translation>
    </message>
    <message>
        <source>Root:</source>
        <translation>Корень:</translation>
    </message>
    <message>
        <source>  Files in root:</source>
        <translation>  Файлов в корне:</translation>
    </message>
    <message>
        <source>  Files size:</source>
        <translation>  Размер файлов:</translation>
    </message>
    <message>
        <source>  Root type:</source>
        <translation>  Тип корня:</translation>
    </message>
    <message>
        <source>  Uploadable:</source>
        <translation>  Выгружать:</translation>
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
        <source>cannot read: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>new folder: %1</source>
        <translation>новая папка: %1</translation>
    </message>
    <message>
        <source>new file: %1</source>
        <translation>новый файл: %1</translation>
    </message>
    <message>
        <source>dropped: %1</source>
        <translation>убран из проекта: %1</translation>
    </message>
    <message>
        <source>vanished: %1</source>
        <translation>исчез с диска: %1</translation>
    </message>
    <message>
        <source>%1 to add, %2 vanished; nothing written (dry run)</source>
        <translation>к добавлению: %1, исчезло: %2; ничего не записано (пробный запуск)</translation>
    </message>
    <message>
        <source>%1 added, %2 dropped, %3 vanished kept</source>
        <translation>добавлено: %1, убрано: %2, исчезнувших оставлено: %3</translation>
    </message>
    <message>
        <source>%1; &apos;klc %2 --help&apos; tells more</source>
        <translation>%1; подробнее: &apos;klc %2 --help&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n папка</numerusform>
            <numerusform>%n папки</numerusform>
            <numerusform>%n папок</numerusform>
        </translation>
    </message>
    <message>
        <source>klc: cannot run %1: %2</source>
        <translation>klc: не удаётся запустить %1: %2</translation>
    </message>
    <message>
        <source>the account of root &apos;%1&apos; saves no password: name an environment variable that holds it with --password-from-env</source>
        <translation>учётная запись корня &apos;%1&apos; не хранит пароль: укажите переменную окружения, в которой он лежит, с помощью --password-from-env</translation>
    </message>
    <message>
        <source>the proxy of root &apos;%1&apos; saves no password: name an environment variable that holds it with --proxy-password-from-env</source>
        <translation>прокси корня &apos;%1&apos; не хранит пароль: укажите переменную окружения, в которой он лежит, с помощью --proxy-password-from-env</translation>
    </message>
    <message>
        <source>Usage: klc find PROJECT.klp TEXT [--regex] [--case] [--word] [--root ALIAS]...
                [--type N]... [--max-columns N] [--count | --files-with-matches | --json]
                [--replace WITH [--yes]]

Searches the text files of the project (types 0 to 10), root after root in project
order, and prints each line with hits once, &quot;path:line:column: text&quot; with the
column of its first hit, then &quot;Total found: N&quot;, the number of hits. A hit may span
lines: a line break in TEXT matches any line end (CR LF, LF or CR). Files in UTF-8
are searched as they are; other charsets are decoded first (a Windows-1251 page is
found by its Cyrillic words).

  --regex        TEXT is a regular expression (PCRE; ^ and $ match at line ends;
                 --case and --word do not apply: write (?i) or \b)
  --case         match case
  --word         whole words only
  --root ALIAS   search this root (repeatable; default all roots)
  --type N       search files of type N, 0..10 (repeatable; default all)
  --max-columns N  show about N characters of a long line around each hit, with
                 &quot;…&quot; where it was cut, once for hits inside one such window
                 (default 200; 0 shows whole lines)
  --count        print &quot;path:N&quot;, the number of hits, for each file with hits
  --files-with-matches  print only the path of each file with hits
  --json         print one JSON object per line and hit: path, line, column,
                 offset (in the file&apos;s bytes), match, context
  --replace WITH replace every hit by WITH, taken literally; the hits are listed
                 and nothing is written unless --yes is given too
  --yes          write the files with replacements (each once, in its own encoding
                 and line ends), set their modified dates and save the project;
                 prints &quot;Replacements made: N&quot;

Exit status: 0 something found, 1 nothing found, 2 bad usage, a missing or broken
project, or a file that cannot be read or written.
</source>
        <translation>Использование: klc find ПРОЕКТ.klp ТЕКСТ [--regex] [--case] [--word] [--root ПСЕВДОНИМ]...
                [--type N]... [--max-columns N] [--count | --files-with-matches | --json]
                [--replace ЧЕМ [--yes]]

Ищет в текстовых файлах проекта (типы от 0 до 10), корень за корнем в порядке проекта,
и выводит каждую строку с найденным один раз, &quot;путь:строка:столбец: текст&quot;, со
столбцом первого найденного в ней, а затем &quot;Всего найдено: N&quot;, число найденных.
Найденное может занимать несколько строк: перевод строки в ТЕКСТЕ совпадает с любым
концом строки (CR LF, LF или CR). Файлы в UTF-8 просматриваются как есть, файлы в других
кодировках сначала декодируются (страница в Windows-1251 находится по русским словам).

  --regex        ТЕКСТ - регулярное выражение (PCRE; ^ и $ совпадают на концах строк;
                 --case и --word не действуют: пишите (?i) или \b)
  --case         учитывать регистр
  --word         только целые слова
  --root ПСЕВДОНИМ  искать в этом корне (можно повторять; по умолчанию во всех)
  --type N       искать в файлах типа N, 0..10 (можно повторять; по умолчанию во всех)
  --max-columns N  показывать около N символов длинной строки вокруг каждого найденного,
                 с &quot;…&quot; на месте обрезки, один раз для найденного внутри одного такого
                 окна (по умолчанию 200; 0 показывает строки целиком)
  --count        вывести &quot;путь:N&quot;, число найденных, для каждого файла с найденным
  --files-with-matches  вывести только путь каждого файла с найденным
  --json         вывести по объекту JSON на строку для каждого найденного: path, line,
                 column, offset (в байтах файла), match, context
  --replace ЧЕМ  заменить всё найденное на ЧЕМ, буквально; найденное выводится,
                 а записывается что-либо только вместе с --yes
  --yes          записать файлы с заменами (каждый один раз, в его кодировке и с его
                 концами строк), обновить их даты изменения и сохранить проект;
                 выводит &quot;Произведено замен: N&quot;

Код завершения: 0 что-то найдено, 1 ничего не найдено, 2 неверный вызов, отсутствующий
или повреждённый проект либо файл, который не удаётся прочитать или записать.
</translation>
    </message>
    <message>
        <source>Usage: klc publish PROJECT.klp [--root ALIAS]... [--from DATETIME] [--to DATETIME]
                   [--ignore-sent] [--dry-run] [--password-from-env VAR]
                   [--proxy-password-from-env VAR] [--connections N]
                   [--delete] [--overwrite-changed] [--accept-new-host-key]

Lists the files changed since the last upload (the project&apos;s LastFTP) up to now in
the uploaded roots whose bytes differ from what was last sent to the root&apos;s
account, as the upload wizard&apos;s &quot;Refresh&quot; does, and sends them root by root
through each root&apos;s FTP account. The list goes to standard output, one line per
file (folder, name, size, changed, sent); progress goes to standard error.
Each file&apos;s sent mark is kept in PROJECT.klp.publish as soon as it went through,
so an interrupted run sends only the rest the next time. When every file went
through, LastFTP becomes the time the run started (a page saved meanwhile is
listed next time); the project is saved with the sent dates of the files that
went through, and left as it is when nothing was sent.
Before a file is overwritten, the server&apos;s size and time are compared with those
left by its last upload: a file someone changed on the server is left alone and
reported (exit status 1) unless --overwrite-changed is given.

  --root ALIAS        send only this root (may be repeated)
  --from, --to        the time window, as dd.MM.yyyy[ hh:mm[:ss]] or ISO 8601
  --ignore-sent       also files whose bytes were sent as they are
  --connections N     parallel connections per account (default: the setting, 4)
  --dry-run           list the files only (and, with --delete, the deletions):
                      send nothing, delete nothing, write nothing
  --delete            mirror: also delete the files and folders on the server,
                      below each root&apos;s remote folder, that the project does not
                      have; listed as &quot;delete&quot; lines before anything is done
  --overwrite-changed overwrite files that were changed on the server
  --accept-new-host-key  SFTP: accept a server&apos;s host key that ~/.ssh/known_hosts
                      does not hold yet (its fingerprint is shown) and add it;
                      a changed key is always refused
  --password-from-env VAR        the FTP password of accounts that do not save it
                                 (with an SFTP key file: the key&apos;s passphrase)
  --proxy-password-from-env VAR  the same for the SOCKS proxy&apos;s password

Passwords are never taken from the command line.

Exit status: 0 everything was done, 1 an upload, a listing or a deletion failed,
a changed file was left alone or the project is damaged (nothing sent or written),
2 bad arguments.
</source>
        <translation>Использование: klc publish ПРОЕКТ.klp [--root ПСЕВДОНИМ]... [--from ДАТА_ВРЕМЯ] [--to ДАТА_ВРЕМЯ]
                   [--ignore-sent] [--dry-run] [--password-from-env ПЕРЕМЕННАЯ]
                   [--proxy-password-from-env ПЕРЕМЕННАЯ] [--connections N]
                   [--delete] [--overwrite-changed] [--accept-new-host-key]

Перечисляет файлы, измененные с последней выгрузки (LastFTP проекта) до текущего
момента, в выгружаемых корнях, байты которых отличаются от последних отправленных
на учетную запись корня, как это делает &quot;Обновить&quot; мастера выгрузки, и отправляет
их корень за корнем через учетную запись FTP каждого корня. Список выводится в
стандартный вывод, по строке на файл (папка, имя, размер, изменен, отправлен);
ход работы выводится в стандартный поток ошибок.
Отметка об отправке каждого файла сохраняется в ПРОЕКТ.klp.publish, как только он
отправлен, поэтому прерванный запуск в следующий раз отправит только остальное.
Когда отправлены все файлы, LastFTP становится моментом начала запуска (страница,
сохраненная за это время, попадет в список в следующий раз); проект сохраняется
с датами отправки прошедших файлов и остается как есть, если ничего не отправлено.
Перед перезаписью файла размер и время на сервере сравниваются с оставленными его
последней выгрузкой: файл, который кто-то изменил на сервере, остается нетронутым,
и о нем сообщается (код завершения 1), если не задан --overwrite-changed.

  --root ПСЕВДОНИМ    отправлять только этот корень (можно повторять)
  --from, --to        промежуток времени, как дд.ММ.гггг[ чч:мм[:сс]] или ISO 8601
  --ignore-sent       также файлы, байты которых уже отправлены в этом виде
  --connections N     параллельных соединений на учетную запись (по умолчанию из
                      настроек, 4)
  --dry-run           только перечислить файлы (и, с --delete, удаления): ничего
                      не отправлять, не удалять и не записывать
  --delete            зеркало: также удалить на сервере, внутри удаленной папки
                      каждого корня, файлы и папки, которых нет в проекте; до
                      начала работы они перечисляются строками &quot;delete&quot;
  --overwrite-changed перезаписывать файлы, измененные на сервере
  --accept-new-host-key  SFTP: принять ключ сервера, которого еще нет в
                      ~/.ssh/known_hosts (его отпечаток показывается), и добавить
                      его; измененный ключ всегда отвергается
  --password-from-env ПЕРЕМЕННАЯ        пароль FTP учетных записей, которые его не
                                        сохраняют (с файлом ключа SFTP: парольная
                                        фраза ключа)
  --proxy-password-from-env ПЕРЕМЕННАЯ  то же для пароля прокси SOCKS

Пароли никогда не берутся из командной строки.

Код завершения: 0 все сделано, 1 выгрузка, получение списка или удаление не
удались, измененный файл оставлен нетронутым или проект поврежден (ничего не
отправлено и не записано), 2 неверные аргументы.
</translation>
    </message>
</context>
</TS>
