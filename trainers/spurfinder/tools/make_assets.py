#!/usr/bin/env python3
"""Draws the formula pictures, the about picture and the help document of the
combination-frequency calculator.

The formula pictures are SVG in twips of their picture boxes: Picture2
(Fпч = |± nFс ± mFг|, with room for the boxes of n and m), Picture3
(Fпч.н = |± na ± m|), Picture4 (Fпч.н = |± n ± ma|), Picture5
(Δ = (amax − amin)/2) and Picture7 (Δ).  The help document is a web archive
(MIME multipart/related) with one HTML part and a nomogram figure as PNG
(made with ImageMagick from an SVG drawn here).

Run from the repository root:  python3 trainers/spurfinder/tools/make_assets.py
"""
import base64
import os
import subprocess
import tempfile

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets", "spurfinder")
FONT = "Liberation Serif"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width // 15}" height="{height // 15}" '
            f'viewBox="0 0 {width} {height}">\n'
            f'<rect x="0" y="0" width="{width}" height="{height}" fill="white"/>\n{body}</svg>\n')


def text(x, y, s, size=420, style="", anchor="start"):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" {style} '
            f'text-anchor="{anchor}">{s}</text>\n')


def sub(x, y, s, size=260):
    return text(x, y, s, size)


def formula2():
    # Text1 stands at 1320..1695, Text3 at 2400..2775 (twips of the box).
    body = text(60, 500, "F")
    body += sub(300, 600, "пч")
    body += text(640, 500, "= |±")
    body += text(1730, 500, "F")
    body += sub(1970, 600, "с")
    body += text(2110, 500, "±")
    body += text(2810, 500, "F")
    body += sub(3050, 600, "г")
    body += text(3220, 500, "|")
    return svg(3405, 720, body)


def formula_normalised(inner):
    body = text(60, 500, "F")
    body += sub(300, 600, "пч.н")
    body += text(900, 500, "= |" + inner + "|")
    return svg(3405, 720, body)


def formula5():
    body = text(20, 400, "Δ = (a", 290)
    body += sub(790, 470, "max", 180)
    body += text(1070, 400, "− a", 290)
    body += sub(1460, 470, "min", 180)
    body += text(1700, 400, ")/2", 290)
    return svg(2085, 600, body)


def delta():
    return svg(330, 360, text(165, 300, "Δ", 330, 'font-weight="bold"', "middle"))


def about():
    # A small spectrum in the about box's picture (1455 x 1155 twips): the IF
    # band, the signal band, the oscillator line and a combination component
    # beside each band, in the program's colours, with names large enough to
    # read at the box's size.
    w, h = 1455, 1155
    base = 1060
    b = f'<line x1="40" y1="{base}" x2="1420" y2="{base}" stroke="black" stroke-width="24"/>\n'

    def band(x1, x2, top, colour):
        return (f'<polyline points="{x1},{base} {x1},{top} {x2},{top} {x2},{base}" fill="none" '
                f'stroke="{colour}" stroke-width="40"/>\n')

    b += band(120, 420, 560, "#ff0000")
    b += band(660, 960, 560, "#ff0000")
    b += f'<line x1="1250" y1="{base}" x2="1250" y2="560" stroke="#ff0000" stroke-width="40"/>\n'
    b += band(470, 600, 700, "#808000")
    b += band(1030, 1160, 760, "#808000")
    b += text(270, 470, "F<tspan font-size='200'>пч</tspan>", 330, "", "middle")
    b += text(810, 470, "F<tspan font-size='200'>c</tspan>", 330, "", "middle")
    b += text(1270, 470, "F<tspan font-size='200'>г</tspan>", 330, "", "middle")
    return svg(w, h, b)


def nomogram_figure():
    """Type 1 with n, m up to 2: the combination lines and the IF line 1 - a."""
    w, h = 6000, 3600
    left, right, top, bottom = 300, 5800, 150, 3300

    def px(a):
        return left + a * (right - left)

    def py(v):
        return bottom - v / 2 * (bottom - top)

    b = ""
    for k in range(11):
        x = left + k * (right - left) / 10
        y = top + k * (bottom - top) / 10
        b += f'<line x1="{x:.0f}" y1="{top}" x2="{x:.0f}" y2="{bottom}" stroke="black" stroke-width="6"/>\n'
        b += f'<line x1="{left}" y1="{y:.0f}" x2="{right}" y2="{y:.0f}" stroke="black" stroke-width="6"/>\n'
        b += text(x + 20, bottom - 40, f"{k / 10:g}", 130, 'fill="#ff0000"')
        b += text(left + 20, y + 130, f"{2 - k * 0.2:g}", 130, 'fill="#ff0000"')
    for n in range(3):
        for m in range(3):
            for f in (lambda a: n * a - m, lambda a: m - n * a, lambda a: m + n * a):
                pts = []
                for i in range(201):
                    a = i / 200
                    v = f(a)
                    if 0 <= v <= 2:
                        pts.append(f"{px(a):.0f},{py(v):.0f}")
                if len(pts) > 1:
                    b += f'<polyline points="{" ".join(pts)}" fill="none" stroke="#ff0000" stroke-width="10"/>\n'
    b += (f'<line x1="{px(0):.0f}" y1="{py(1):.0f}" x2="{px(1):.0f}" y2="{py(0):.0f}" stroke="#808000" '
          f'stroke-width="40"/>\n')
    return svg(w, h, b)


HELP = """<html><head><meta charset="utf-8"><title>Расчёт комбинационных составляющих</title></head>
<body>
<h2>Расчёт комбинационных составляющих преобразователя частоты</h2>

<h3>Комбинационные составляющие</h3>
<p>Преобразователь частоты супергетеродинного приёмника — нелинейное устройство. На его выходе кроме
полезной составляющей промежуточной частоты F<sub>пч</sub> = |F<sub>г</sub> ± F<sub>с</sub>| возникают
комбинационные составляющие с частотами</p>
<p align="center"><b>F = |± nF<sub>с</sub> ± mF<sub>г</sub>|,</b></p>
<p>где n — номер гармоники сигнала, m — номер гармоники гетеродина. Если при какой-либо частоте сигнала
комбинационная составляющая попадает в полосу пропускания тракта промежуточной частоты, на выходе
приёмника появляется интерференционный свист. Такие частоты сигнала называют опасными, а сами
составляющие — мешающими.</p>

<h3>Нормированные частоты</h3>
<p>Расчёт ведётся в нормированных частотах. Большая из частот сигнала и гетеродина принимается за
опорную F<sub>в</sub>, меньшая, делённая на F<sub>в</sub>, обозначается a (0 ≤ a ≤ 1).
Программа рассматривает четыре вида преобразования:</p>
<ul>
<li>«Верхнее вниз»: F<sub>г</sub> &gt; F<sub>с</sub>, a = F<sub>с</sub>/F<sub>г</sub>, F<sub>пч.н</sub> = 1 − a;</li>
<li>«Нижнее вниз»: F<sub>с</sub> &gt; F<sub>г</sub>, a = F<sub>г</sub>/F<sub>с</sub>, F<sub>пч.н</sub> = 1 − a;</li>
<li>«Верхнее вверх»: F<sub>г</sub> &gt; F<sub>с</sub>, a = F<sub>с</sub>/F<sub>г</sub>, F<sub>пч.н</sub> = 1 + a;</li>
<li>«Нижнее вверх»: F<sub>с</sub> &gt; F<sub>г</sub>, a = F<sub>г</sub>/F<sub>с</sub>, F<sub>пч.н</sub> = 1 + a.</li>
</ul>

<h3>Номограмма</h3>
<p>Каждая пара гармоник (n, m) даёт на плоскости «a — нормированная частота» прямые
na − m, m − na и m + na (или n − ma, ma − n и n + ma, когда на a умножается гармоника гетеродина).
Прямая промежуточной частоты 1 ∓ a проводится жирной линией. Точка пересечения комбинационной прямой с
прямой промежуточной частоты означает, что при этом значении a комбинационная составляющая совпадает с
промежуточной частотой. Уравнения всех таких комбинаций выводятся в окно слева, упорядоченные по a,
например <tt>1a-0; a=0.500;</tt></p>
<p align="center"><img src="nomogram.png" width="600"></p>

<h3>Границы зон</h3>
<p>Значения a, при которых какая-либо комбинация попадает на промежуточную частоту, делят ось a на зоны.
Внутри зоны ни одна из учтённых комбинаций не совпадает с промежуточной частотой; рабочий диапазон
приёмника выгодно размещать внутри одной зоны. Кнопка «Границы зон» выводит список границ
a0, a1, … и выбирает зону 1.</p>

<h3>Спектральная диаграмма</h3>
<p>Для выбранной рабочей зоны задаются средняя нормированная частота a<sub>средн</sub> и отклонение Δ.
Диаграмма показывает полосу, которую пробегает промежуточная частота, линию гетеродина, полосу сигнала
(красным) и все комбинационные составляющие, ограничивающие зону (жёлтым, с подписью уравнения), на том
участке частот, который они пробегают при перестройке сигнала в пределах a<sub>средн</sub> ± Δ.
Чем дальше мешающие составляющие от полосы промежуточной частоты, тем легче их подавить.</p>
<p>В рамке «Измерение» можно включить отсчёт частоты под курсором мыши, а также перейти к частотам в кГц
(«Денормировать:» и значение F<sub>с</sub>). Рамка «Частоты сигналов» показывает F<sub>пч</sub>,
F<sub>с</sub> и F<sub>г</sub> для середины зоны.</p>

<h3>Поражённые частоты</h3>
<p>Меню «Поражённые частоты» открывает второе окно. В нём частоты нормируются к промежуточной частоте, и
для заданной нормированной частоты гетеродина F<sub>г.н</sub> вычисляются все частоты сигнала, при
которых nF<sub>с.н</sub> ± mF<sub>г.н</sub> = ±1, то есть комбинация попадает на промежуточную частоту.
Они изображаются вертикальными линиями, высота которых уменьшается с ростом порядка комбинации.
Участок оси можно увеличить, протянув мышь с нажатой левой кнопкой; правая кнопка показывает все частоты.
«Вернуться» возвращает в главное окно.</p>

<h3>Порядок работы</h3>
<ol>
<li>Введите наибольшие номера гармоник сигнала n и гетеродина m (от 0 до 9) в поля формулы справа внизу
и выберите вид преобразования.</li>
<li>При необходимости ограничьте ось a ползунками a<sub>min</sub> и a<sub>max</sub>.</li>
<li>Нажмите «Расчёт номограммы», затем «Границы зон».</li>
<li>Введите номер рабочей зоны, уточните a<sub>средн</sub> и Δ полями или ползунками и нажмите
«Спектральная диаграмма».</li>
<li>Меню «Сохранить график» сохраняет показанный рисунок с вашей фамилией и группой в папку
«Рисунки» вашей личной папки программы.</li>
</ol>
</body></html>
"""


def mht(html, png):
    boundary = "----=_NextPart_spurfinder_help"
    parts = [
        "From: <Saved by the combination-frequency calculator>",
        "Subject: =?utf-8?B?" + base64.b64encode("Расчёт комбинационных составляющих".encode()).decode() + "?=",
        "MIME-Version: 1.0",
        f'Content-Type: multipart/related; type="text/html"; boundary="{boundary}"',
        "",
        "This is a multi-part message in MIME format.",
        "",
        f"--{boundary}",
        'Content-Type: text/html; charset="utf-8"',
        "Content-Transfer-Encoding: base64",
        "Content-Location: help.htm",
        "",
    ]
    body = base64.encodebytes(html.encode("utf-8")).decode("ascii")
    parts.append(body)
    parts += [
        f"--{boundary}",
        "Content-Type: image/png",
        "Content-Transfer-Encoding: base64",
        "Content-Location: nomogram.png",
        "",
        base64.encodebytes(png).decode("ascii"),
        f"--{boundary}--",
        "",
    ]
    return "\r\n".join(p.replace("\n", "\r\n") if p.endswith("\n") else p for p in parts)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        "formula2.svg": formula2(),
        "formula3.svg": formula_normalised("± na ± m"),
        "formula4.svg": formula_normalised("± n ± ma"),
        "formula5.svg": formula5(),
        "delta.svg": delta(),
        "about.svg": about(),
    }
    for name, content in files.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(content)
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "nomogram.svg")
        dst = os.path.join(tmp, "nomogram.png")
        with open(src, "w", encoding="utf-8") as f:
            f.write(nomogram_figure())
        subprocess.run(["convert", "-density", "144", "-background", "white", src, "-flatten", dst], check=True)
        with open(dst, "rb") as f:
            png = f.read()
    with open(os.path.join(OUT, "Расчёт комбинационных составляющих.mht"), "w", encoding="ascii",
              newline="") as f:
        f.write(mht(HELP, png))


if __name__ == "__main__":
    main()
