<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>«%1» не читается как сохранённая игра: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>использование: bimora --solve ФАЙЛ.svg2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>игру «%1» выиграть нельзя: число клеток какого-то цвета на её доске не делится на три</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>решение не удалось вывести</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось создать папку данных игрока «%1» или перейти в неё.
Рекорды и настройки будут храниться в рабочей папке «%2».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Генератор случайных чисел не дает допустимых значений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В коде расклада есть знаки, которых в кодах не бывает.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код расклада должен состоять из 58 знаков (не считая пробелов и черточек).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это код расклада другой версии игры.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В коде расклада указана сложность, которой в игре нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код расклада не сходится с контрольными знаками: вероятно, в нем опечатка.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код расклада описывает доску, которая не может быть раскладом.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это не код расклада.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Зорин</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Платон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ильич</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KUBIKON — игры, которые тренируют ум</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>папки «%1» больше нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл занят другим окном игры дольше %1 с (замок «%2»)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав создать замок «%1» в папке файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>замок «%1» не удалось создать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл превысил наибольший допустимый размер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл или папка не найдены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>часть пути не является папкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка ввода-вывода: диск неисправен или отключён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>символические ссылки замкнуты в круг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл занят</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл с таким именем уже есть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не отдаёт данные сразу: это не обычный файл на диске</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файлы лежат на разных дисках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не обычный файл, а канал, устройство или сокет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не удалось открыть: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не удалось прочитать: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это ссылка на папку, а не на файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на месте файла стоит папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это ссылка на канал, устройство или сокет, а не на обычный файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на месте файла стоит канал, устройство или сокет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это ссылка на файл, которого нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>заняты все имена копий до «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на месте файла стоит папка или устройство</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не удалось записать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» остался прежним.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файла «%1» нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки не прочитаны из файла «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки не сохранены: %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; отложить его в сторону не удалось: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копию файла рекордов «%1» сохранить не удалось (%2), поэтому он оставлен в старом формате; рекорды доступны до выхода из игры.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл рекордов «%1» не удалось записать в новом формате (%2). Он оставлен как был; рекорды доступны до выхода из игры.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рекорд не сохранён: %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рекорд не сохранён: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл рекордов «%1» не перезаписан: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>копию файла рекордов старой версии «%1» сохранить не удалось (%2), а без неё он не перезаписывается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл рекордов «%1» был в формате старой версии; его копия сохранена под именем «%2».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл рекордов «%1» не читается (%2) и не перезаписывается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл рекордов «%1» не читается (%2), а отложить его в сторону не удалось (%3); поверх него рекорд не записывается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл рекордов «%1» не читался (%2); он сохранён под именем «%3», а рекорд записан в новую таблицу.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Другое окно игры тем временем записало результаты лучше: для рекорда не осталось места в таблице.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>номер позиции %1 лежит вне 0..1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>уровень %1 лежит вне 2..9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в позиции %1 число ходов лежит вне 0..1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в позиции %1 на доске есть цвет вне 0..8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в позиции %1 цветов на доске не столько, сколько их в раскладе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось создать папку сохранённых игр «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» не является папкой: сохранённые игры там храниться не могут.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя «%1» не подходит для сохранённой игры: в нём не должно быть знаков «/» и «\», двух точек подряд и нулевого символа.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра не сохранена в файл «%1»: %2. Прежний файл с этим именем, если он был, остался как есть.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать сохранённую игру «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>поле «%1» %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>должно быть объектом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>должно быть целым числом от %1 до %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>должно быть датой вида «2026-12-15»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше числа сыгранных партий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше числа побед</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>должно называться числом ходов от 1 до %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>должно насчитывать столько побед без подсказки, сколько их в «%1» и «%2»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>должно быть тогда и только тогда, когда есть победы без подсказки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше самой длинной серии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше числа побед в раскладах дня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>должно быть тогда и только тогда, когда идёт серия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл больше %1 МиБ, статистика столько не занимает</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не документ JSON (ошибка у байта %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>документ должен быть объектом JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>папку «%1» не удалось создать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статистика не сохранена: %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>повреждён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось прочитать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл статистики «%1» %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Отложить его в сторону не удалось (%1), поэтому статистика этого сеанса не будет сохранена.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Он сохранён под именем «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Статистика начинается заново.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статистика не сохранена: %1. Файл «%2» остался прежним.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл сейчас не читается как статистика (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>в файле %n байт, а в файле настроек их %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>в файле %n байт: это меньше, чем в файле рекордов любой версии</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>в файле %n байт вместо %1, и это не записи старой версии: файл обрезан или испорчен</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>в файле %n байт, а в сохранённой игре их %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::AboutWindow</name>
    <message>
        <source>БИМОРА версия 4.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* АВТОР ПРОГРАММЫ И ИДЕИ *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>электронная почта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>адрес в интернете</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* ПРИЗЫ ПРЕДОСТАВЛЯЕТ *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>компания </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В новой версии добавлены возможности:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>повторить ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отменить  последние ходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>новый интерфейс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>просмотреть игру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>исправлены ошибки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 уровней сложности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ВЫИГРАТЬ ПРИЗ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О игре</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::DealTransfer</name>
    <message>
        <source>В буфере обмена нет кода расклада.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::DifficultyPanel</name>
    <message>
        <source>Нормальная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Простая (степень 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очень простая (степень 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очень простая (степень 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очень простая (степень 4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очень простая (степень 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очень простая (степень 6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очень простая (степень 7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень сложности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установка вступит в силу в новой игре</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::ErrorReport</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::ExtrasMenu</name>
    <message>
        <source>Подсказка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать код расклада</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Играть расклад из буфера обмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расклад дня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Плитки с символами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клавиши…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::GameViewer</name>
    <message>
        <source>Просмотр игры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохраненные игры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество ходов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущий ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующий ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не выбрана сохранённая игра.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>Цель игры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Затратив как можно меньше ходов собрать кубики в 9 групп,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>высота столбца должна быть кратна 3 кубикам (см. рисунок 1 и 2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Управление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стрелки - перемещение рядов и колонок кратно трем кубикам.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Левый курок мышки - вращение соседних кубиков по часовой </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>стрелке.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Правый курок мышки - вращение соседних кубиков против часовой </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>стрелки.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause - пауза.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рекорды и призы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Если установите рекорд, программа запомнит расположение кубиков </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в игре.Докажите, что Вы умнее других - пришлите Result.ini на мой </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>) для публикации на сайте </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ваших достижений.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На сайте </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Вы также найдете алгоритмы </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>прохождения.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Если придумаете новый способ прохождения, отправьте мне на email </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>) Ваш алгоритм.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нашли ошибку в программе или хотите предложить что-то полезное? Напишите автору: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::HintController</name>
    <message>
        <source>Бимора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра решена с подсказкой и не попадает в таблицу рекордов.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Левой кнопкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Правой кнопкой</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::KeysWindow</name>
    <message>
        <source>курсор на соседнюю клетку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter, Пробел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>повернуть блок вокруг курсора по часовой стрелке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+Enter, Shift+Пробел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>повернуть блок против часовой стрелки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сдвинуть строку курсора влево / вправо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сдвинуть столбец курсора вверх / вниз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отменить ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вернуть ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>начать расклад заново</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>подсказка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>копировать код расклада</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>играть расклад из буфера обмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>расклад дня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>статистика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пауза и продолжение игры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>меню дополнений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter в поле имени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>записать рекорд под этим именем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>закрыть окно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::Language</name>
    <message>
        <source>Бимора</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::LoadPanel</name>
    <message>
        <source>Ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра сохранена в старой версии, загрузка не возможна.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка игры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не выбрана сохранённая игра.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::LoseOverlay</name>
    <message>
        <source>Вы проиграли</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Бимора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новая игра - щелкните левой кнопкой.
Начать заново - щелкните правой кнопкой.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка игры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранение игры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторить ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сложность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Посмотреть игру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лучшие игроки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Как играть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О игре</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рекорд</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::MovesHistogram</name>
    <message>
        <source>Побед без подсказки здесь пока нет: сыграйте и выиграйте партию — и здесь появится, за сколько ходов.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ходов до победы</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::NameEntryOverlay</name>
    <message>
        <source>Вы выйграли!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите имя:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::OptionsApplier</name>
    <message>
        <source>Рисунок плиток &quot;%1&quot; меньше %2 x %3 точек, поэтому плитки остались прежними.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::OptionsDialog</name>
    <message>
        <source>Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время игры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество ходов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стрелки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Левая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Правая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижняя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхняя </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Плитки: девять цветов, вверху обычные, внизу подсвеченные (225 x 50)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изображение (bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Если вручную, то нужно удалить файл &quot;op.txt&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::PauseLabel</name>
    <message>
        <source>ПАУЗА</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::PictureChooser</name>
    <message>
        <source>Открыть рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет шрифта</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::PictureFiles</name>
    <message>
        <source>Файл &quot;%1&quot; не найден.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок &quot;%1&quot; не прочитан: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок &quot;%1&quot; не прочитан: файл больше %2 МБ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не удалось прочитать как %2: рисунок повреждён или обрезан.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>рисунок BMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>значок ICO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Метафайлы (.emf, .wmf) программа показать не может: &quot;%1&quot;. Выберите рисунок .bmp или значок .ico.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестный тип рисунка: &quot;%1&quot;. Подходят рисунки .bmp и значки .ico.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::RecordKeeper</name>
    <message>
        <source>Информация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обнаружен файл рекордов старой версии!
Сейчас будет произведено конвертирование в новый формат.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра начинается с пустой таблицей рекордов.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл рекордов «%1» повреждён: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл рекордов «%1» не удалось прочитать: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Он сохранён под именем «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Он оставлен как есть, и новые рекорды не будут записаны поверх него, пока его не удастся прочитать.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы хотите обыграть игрока занимающего %1 место?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вам будет предложен тот же расклад.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Если Вы потратите меньше ходов, то сотрете его из списка лучших,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>если больше, то, наоборот, Ваш результат не будет защитан...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::RecordsWindow</name>
    <message>
        <source>Копировать код расклада</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лидеры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сложность</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::SavePanel</name>
    <message>
        <source>Сохранение игры</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::StatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сыграно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Побед</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Побед с
подсказкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лучший
результат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Медиана
ходов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лучшее
время</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серия
дней</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лучшая
серия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число цветов в раскладе или расклад дня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партии, в которых сделан хотя бы один ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выигранные партии, с подсказкой и без</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партии, выигранные после подсказки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименьшее число ходов в победе без подсказки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Середина ряда чисел ходов побед без подсказки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Самая быстрая победа без подсказки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дней подряд с выигранным раскладом дня, до сегодня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Самая длинная серия дней подряд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пока нет ни одной сыгранной партии.

Сделайте хотя бы один ход в любой игре — и здесь появятся ваши успехи: сколько партий сыграно и выиграно, лучшие результаты и серии побед в раскладах дня.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расклад дня</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n цветов</source>
        <comment>the row of a level in the statistics</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Ходов до победы без подсказки: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
