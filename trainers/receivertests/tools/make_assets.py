#!/usr/bin/env python3
"""Draws the receiver-measurement trainer's pictures (SVG in the forms'
twips) and synthesises its sounds; writes the help page.

Run from the repository root:  python3 trainers/receivertests/tools/make_assets.py
Writes assets/receivertests/.
"""
import math
import os
import random
import struct
import wave

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets", "receivertests")
GFX = os.path.join(OUT, "Графика")
FONT = "DejaVu Sans, Arial, sans-serif"


class Svg:
    def __init__(self, w, h, back=None):
        self.w, self.h, self.items = w, h, []
        if back:
            self.rect(0, 0, w, h, fill=back, stroke="none")

    def rect(self, x, y, w, h, fill="none", stroke="#000", width=15, rx=0):
        self.items.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
                          f'stroke="{stroke}" stroke-width="{width}"/>')

    def line(self, x1, y1, x2, y2, stroke="#000", width=15):
        self.items.append(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{stroke}" '
                          f'stroke-width="{width}" stroke-linecap="round"/>')

    def circle(self, x, y, r, fill="none", stroke="#000", width=15):
        self.items.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{width}"/>')

    def text(self, x, y, s, size=150, fill="#000", anchor="middle", bold=False):
        wgt = ' font-weight="bold"' if bold else ""
        self.items.append(f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" fill="{fill}" '
                          f'text-anchor="{anchor}"{wgt}>{s}</text>')

    def path(self, d, stroke="#000", width=15, fill="none"):
        self.items.append(f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}"/>')

    def arrow(self, x1, y1, x2, y2, width=20):
        self.line(x1, y1, x2, y2, width=width)
        a = math.atan2(y2 - y1, x2 - x1)
        for s in (-1, 1):
            self.line(x2, y2, x2 - 120 * math.cos(a + s * 0.4), y2 - 120 * math.sin(a + s * 0.4), width=width)

    def write(self, name):
        os.makedirs(os.path.dirname(name), exist_ok=True)
        with open(name, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                    f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w / 15:g}" height="{self.h / 15:g}" '
                    f'viewBox="0 0 {self.w} {self.h}">\n' + "\n".join(self.items) + "\n</svg>\n")


def gfx(name):
    return os.path.join(GFX, name)


def diagram():
    s = Svg(8805, 2175, "#ffffff")
    boxes = {"gen": (150, 150, 2100, 700, "Генератор ВЧ"), "hfo": (150, 1300, 2100, 700, "Осциллограф ВЧ"),
             "rx": (3600, 700, 1600, 750, "РПрУ"), "mv": (6550, 150, 2100, 700, "Милливольтметр"),
             "lfo": (6550, 1300, 2100, 700, "Осциллограф НЧ")}
    for x, y, w, h, t in boxes.values():
        s.rect(x, y, w, h, fill="#f4f4f4", width=25)
        s.text(x + w / 2, y + h / 2 + 60, t, size=170)
    # Generator -> receiver input, HF oscilloscope from a junction on that line.
    s.line(2250, 500, 3000, 500, width=20)
    s.line(3000, 500, 3000, 1075, width=20)
    s.arrow(3000, 1075, 3600, 1075)
    s.circle(3000, 1075, 45, fill="#000")
    s.line(3000, 1075, 3000, 1650, width=20)
    s.arrow(3000, 1650, 2250, 1650)
    # Receiver output to a junction, arrows to the meters.
    s.line(5200, 1075, 5850, 1075, width=20)
    s.circle(5850, 1075, 45, fill="#000")
    s.line(5850, 500, 5850, 1650, width=20)
    s.arrow(5850, 500, 6550, 500)
    s.arrow(5850, 1650, 6550, 1650)
    s.text(4400, 2100, "рис. 1", size=140)
    s.write(gfx("Diagram.svg"))


def panel(w, h, title, back="#b8b8b8", screen=None, knobs=(), socket=(0.85, 0.85)):
    s = Svg(w, h, back)
    s.rect(15, 15, w - 30, h - 30, width=30, stroke="#404040")
    # Bold capitals are some 0.85 of the size wide: the title stays inside
    # the border with 100 twips to spare on each side.
    s.text(w / 2, 230, title, size=min(170, int((w - 200) / (0.85 * max(len(title), 1)))), bold=True)
    if screen:
        x, y, sw, sh = screen
        s.rect(x, y, sw, sh, fill="#0d3d1d", stroke="#202020", width=30)
        for i in range(1, 10):
            s.line(x + sw * i / 10, y, x + sw * i / 10, y + sh, stroke="#2f6f3f", width=8)
        for i in range(1, 8):
            s.line(x, y + sh * i / 8, x + sw, y + sh * i / 8, stroke="#2f6f3f", width=8)
    for kx, ky, r in knobs:
        s.circle(kx, ky, r, fill="#303030", stroke="#000", width=20)
        s.line(kx, ky, kx, ky - r * 0.8, stroke="#fff", width=20)
    sx, sy = socket
    s.circle(w * sx, h * sy, 90, fill="#c0c0c0", stroke="#000", width=25)
    s.circle(w * sx, h * sy, 30, fill="#000")
    return s


def devices():
    panel(2340, 1575, "ГЕНЕРАТОР ВЧ", knobs=((500, 800, 220), (1200, 800, 220)),
          screen=(1600, 450, 600, 300)).write(gfx("Device1.svg"))
    panel(2850, 1875, "ОСЦИЛЛОГРАФ ВЧ", screen=(200, 350, 1800, 1100),
          knobs=((2450, 700, 160), (2450, 1150, 160))).write(gfx("Device2.svg"))
    s = panel(1980, 2460, "МИЛЛИВОЛЬТМЕТР")
    s.rect(250, 450, 1480, 900, fill="#ffffff", stroke="#000", width=25)
    s.path("M 400 1250 A 700 700 0 0 1 1580 1250", width=15)
    s.line(990, 1300, 1300, 700, stroke="#c00000", width=20)
    s.write(gfx("Device3.svg"))
    panel(3810, 1560, "ОСЦИЛЛОГРАФ НЧ", screen=(200, 330, 2600, 1000),
          knobs=((3300, 650, 180),)).write(gfx("Device4.svg"))
    for k, color in ((1, "#c08040"), (2, "#40a040"), (3, "#4060c0"), (4, "#a040a0")):
        s = Svg(360, 360, "#e0e0e0")
        s.rect(30, 60, 300, 240, fill=color, stroke="#000", width=15)
        s.text(180, 230, str(k), size=170, fill="#fff", bold=True)
        s.write(gfx(f"Icon{k}.svg"))


def receiver():
    s = Svg(4095, 2895, "#d8d0b8")
    s.rect(20, 20, 4055, 2855, width=40, stroke="#403020")
    s.text(2047, 400, "Исследуемый РПрУ", size=260, bold=True)
    s.rect(400, 650, 3300, 700, fill="#f8f0d0", stroke="#000", width=25)
    for i in range(11):
        x = 550 + 300 * i
        s.line(x, 650, x, 800 if i % 2 else 900, width=15)
    s.line(1800, 650, 1800, 1350, stroke="#c00000", width=30)
    s.line(2047, 1500, 2047, 2895, stroke="#806040", width=15)
    s.text(1023, 2300, "ВХОД", size=220, bold=True)
    s.text(3071, 2300, "ВЫХОД", size=220, bold=True)
    for x in (270, 4095 - 270):
        s.circle(x, 2895 - 285, 110, fill="#c0c0c0", stroke="#000", width=25)
        s.circle(x, 2895 - 285, 35, fill="#000")
    s.write(gfx("Receiver.svg"))


def plugs():
    def free(name, w, h, color, left):
        s = Svg(w, h)
        body = (w * 0.35, 0, w * 0.65, h) if left else (0, 0, w * 0.65, h)
        s.rect(body[0], h * 0.1, body[2], h * 0.8, fill=color, stroke="#000", width=15, rx=40)
        tip = (0, h * 0.3, w * 0.35, h * 0.4) if left else (w * 0.65, h * 0.3, w * 0.35, h * 0.4)
        s.rect(*tip, fill="#d0d0d0", stroke="#000", width=12)
        s.write(gfx(name))

    free("PlugLeftHigh.svg", 930, 315, "#d02020", True)
    free("PlugRightHigh.svg", 885, 300, "#d02020", False)
    free("PlugLeftLow.svg", 885, 300, "#2030c0", True)
    free("PlugRightLow.svg", 885, 300, "#2030c0", False)
    for name, color in (("PlugInSocket.svg", "#d02020"), ("PlugInSocketLow.svg", "#2030c0")):
        s = Svg(400, 300)
        s.circle(200, 150, 130, fill="#c0c0c0", stroke="#000", width=15)
        s.circle(200, 150, 80, fill=color, stroke="#000", width=12)
        s.write(gfx(name))


def bench_pictures():
    s = Svg(2100, 1260, "#c8c0a8")
    s.rect(20, 20, 2060, 1220, width=30, stroke="#403020")
    s.text(1050, 650, "РПрУ", size=360, bold=True)
    s.text(300, 1050, "вход", size=140)
    s.text(1800, 1050, "выход", size=140)
    for x in (150, 1950):
        s.circle(x, 1150, 70, fill="#c0c0c0", stroke="#000", width=20)
    s.write(gfx("ReceiverBox.svg"))

    s = Svg(7400, 3300, "#d8d0b8")
    s.rect(20, 20, 7360, 3260, width=40, stroke="#403020")
    # AGC scale (1550 off, 1770..2090 on) and tuning scale (6900 at the lower edge, 2800 at the upper).
    s.rect(1400, 120, 850, 560, fill="#f8f0d0", stroke="#000", width=20)
    for i in range(9):
        x = 1770 + 40 * i
        s.line(x, 120, x, 250 if i % 4 else 320, width=12)
    s.text(1825, 640, "АРУ", size=120)
    s.rect(2650, 120, 4400, 560, fill="#f8f0d0", stroke="#000", width=20)
    for i in range(42):
        x = 2800 + 100 * i
        if x > 6900:
            break
        s.line(x, 120, x, 250 if i % 5 else 330, width=12)
    s.text(4850, 640, "НАСТРОЙКА", size=120)
    for i in range(7):
        s.rect(2700 + 600 * i + 150, 1020, 300, 285, fill="#e8e8e8", stroke="#606060", width=12)
    s.write(gfx("FrontPanel.svg"))

    s = Svg(1200, 1000, "#d8d0b8")
    s.circle(600, 500, 400, fill="#a0a0a0", stroke="#404040", width=25)
    s.write(gfx("KnobPlace.svg"))


def dial():
    w, h = 3495, 2175
    s = Svg(w, h, "#ffffff")
    px, py, L = w / 2 - 20, h + 230, 2100
    # The arc 45°..135° and the seven ranges' marks: three scales (3, 10 and 1 step).
    for r, full, label in ((L - 120, 3.16, "3"), (L - 420, 10, "10")):
        pts = []
        for i in range(0, 91):
            a = math.radians(45 + i)
            pts.append((px - math.cos(a) * r, py - math.sin(a) * r))
        s.path("M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in pts), width=15)
        steps = 10
        for i in range(steps + 1):
            a = math.radians(45 + 90 * i / steps)
            r1, r2 = r, r - (110 if i % 5 == 0 else 60)
            s.line(px - math.cos(a) * r1, py - math.sin(a) * r1, px - math.cos(a) * r2, py - math.sin(a) * r2, width=12)
            if i % 2 == 0:
                v = full * i / steps
                txt = f"{v:.1f}".rstrip("0").rstrip(".") if full < 5 else f"{v:g}"
                s.text(px - math.cos(a) * (r - 230), py - math.sin(a) * (r - 230) + 40, txt, size=110)
    s.text(w / 2, h - 250, "V", size=200, bold=True)
    s.write(gfx("Dial.svg"))


def title_pictures():
    pics = os.path.join(OUT, "pictures")
    s = Svg(4000, 2600, "#e8e8e8")
    s.rect(100, 900, 1300, 800, fill="#c08040", width=20)
    s.text(750, 1350, "ГВЧ", size=200, bold=True)
    s.rect(1700, 700, 1200, 1200, fill="#d8d0b8", width=20)
    s.text(2300, 1350, "РПрУ", size=200, bold=True)
    s.rect(3100, 300, 800, 900, fill="#4060c0", width=20)
    s.rect(3100, 1400, 800, 900, fill="#a040a0", width=20)
    s.line(1400, 1300, 1700, 1300, stroke="#d00000", width=30)
    s.line(2900, 1300, 3100, 750, stroke="#2030c0", width=30)
    s.line(2900, 1300, 3100, 1850, stroke="#2030c0", width=30)
    s.write(os.path.join(pics, "FrmBegin_Picture4.svg"))
    s.write(os.path.join(pics, "FrmAbout_Picture4.svg"))
    b = Svg(3000, 2400, "#dfe8f0")
    b.rect(300, 600, 2400, 1600, fill="#c8b898", width=20)
    for i in range(4):
        for j in range(3):
            b.rect(500 + 560 * i, 800 + 450 * j, 300, 280, fill="#7fa8d0", width=10)
    b.path("M 200 620 L 1500 150 L 2800 620 Z", fill="#a05040", width=20)
    b.write(os.path.join(pics, "FrmBegin_Picture2.svg"))
    e = Svg(1500, 1500, "#ffffff")
    e.circle(750, 750, 650, fill="#4f5fa0", stroke="#203060", width=40)
    e.text(750, 880, "РПрУ", size=340, fill="#ffffff", bold=True)
    e.write(os.path.join(pics, "FrmBegin_Picture3.svg"))


def write_wav(name, samples, rate=22050):
    out = os.path.join(OUT, "Звуки")
    os.makedirs(out, exist_ok=True)
    with wave.open(os.path.join(out, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(v * 32767)))) for v in samples))


def sounds():
    rate = 22050
    rnd = random.Random(5)  # fixed, so the files are the same at every run

    def click(length, parts):
        n = int(length * rate)
        out = [0.0] * n
        for start, gain, tone, tau in parts:
            s0 = int(start * rate)
            for i in range(s0, n):
                t = (i - s0) / rate
                env = math.exp(-t / tau)
                out[i] += gain * env * (0.4 * rnd.uniform(-1, 1) + 0.6 * math.sin(2 * math.pi * tone * t))
        return out

    write_wav("click.WAV", click(0.05, ((0.0, 0.7, 2200, 0.003),)))
    write_wav("click3.WAV", click(0.08, ((0.0, 0.6, 1800, 0.003), (0.03, 0.4, 1200, 0.004))))
    write_wav("finish.WAV", click(0.12, ((0.0, 0.8, 900, 0.006), (0.05, 0.5, 600, 0.01))))
    # A panel slid over the table: filtered noise that swells and fades.
    n = int(0.25 * rate)
    prev, shift = 0.0, []
    for i in range(n):
        prev = 0.85 * prev + 0.15 * rnd.uniform(-1, 1)
        shift.append(0.9 * prev * math.sin(math.pi * i / n))
    write_wav("shift.WAV", shift)


HELP = """<!DOCTYPE html>
<html lang="ru"><head><meta charset="utf-8"><title>Метрические испытания радиовещательного приёмника</title></head>
<body>
<h1>Метрические испытания радиовещательного приёмника</h1>
<p>Тренажёр заменяет физическую лабораторную работу по измерению основных характеристик
супергетеродинного радиовещательного приёмника с амплитудной модуляцией. Каждый раз при включении
питания приёмника тренажёр создаёт новый экземпляр приёмника со случайными параметрами
преселектора, фильтра промежуточной частоты, системы АРУ и выходного каскада.</p>
<h2>Сборка схемы измерений</h2>
<p>На монтажном столе разместите четыре прибора (генератор ВЧ, осциллограф ВЧ, милливольтметр и
осциллограф НЧ), щёлкнув по пиктограмме прибора и затем по столу. Соедините генератор ВЧ и
осциллограф ВЧ со входом приёмника высокочастотными кабелями, а милливольтметр и осциллограф НЧ
с его выходом низкочастотными кабелями (рис. 1). Разъём подключается, если перетащить его на
изображение прибора; левая половина изображения приёмника — вход, правая — выход. Нажмите
«Готово».</p>
<h2>Этап 1. Диапазон ДВ</h2>
<p>Включите приёмник и осциллографы кнопками «Сеть». Настройте приёмник и генератор в диапазоне ДВ.
Понаблюдайте осциллограммы на входе и выходе приёмника, меняя амплитуду и частоту несущей,
частоту модулирующего сигнала и глубину модуляции. Измерьте границы диапазона, реальную
чувствительность, избирательность по соседнему, зеркальному и прямому каналам, полосу
пропускания сквозного тракта, коэффициент регулирования АРУ, номинальную и максимальную выходную
мощность (сопротивление динамической головки 8 Ом). Введите результаты в таблицу и зафиксируйте
выполнение.</p>
<h2>Этап 2. Диапазон СВ</h2>
<p>Повторите измерения на заданной преподавателем частоте диапазона СВ. Для ускорения работы
осциллографы можно выключить.</p>
<h2>Этап 3. Диапазоны КВ</h2>
<p>Повторите измерения на заданной частоте одного из поддиапазонов КВ1–КВ5.</p>
<h2>Приборы стенда</h2>
<ul>
<li>Генератор ВЧ: частота несущей в пяти диапазонах, частота и глубина модуляции, уровень и
аттенюатор от −80 до +20 дБ.</li>
<li>Передняя панель приёмника (щелчок по блоку «РПрУ»): питание, выбор диапазона, настройка
круговым или ползунковым регулятором, громкость, шкала настройки и индикатор АРУ. Панель можно
перетаскивать мышью.</li>
<li>Осциллографы ВЧ и НЧ с переключателями развёртки.</li>
<li>Цифровой и аналоговый милливольтметры и измеритель нелинейных искажений (меню «Сервис»).</li>
</ul>
<p>Меню «Сервис» → «Настройка РПРУ» → «Включить звук» позволяет услышать выходной сигнал приёмника.</p>
</body></html>
"""


def main():
    os.makedirs(GFX, exist_ok=True)
    diagram()
    devices()
    receiver()
    plugs()
    bench_pictures()
    dial()
    title_pictures()
    sounds()
    with open(os.path.join(OUT, "Метрика.htm"), "w", encoding="utf-8") as f:
        f.write(HELP)


if __name__ == "__main__":
    main()
