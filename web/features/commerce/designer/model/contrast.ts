import { contrastText, relativeLuminance } from '../../storefront/model/theme';

/** The WCAG contrast ratio of two colours, 1 to 21. */
export function contrastRatio(a: string, b: string): number {
  const [light, dark] = [relativeLuminance(a), relativeLuminance(b)].sort((x, y) => y - x) as [number, number];
  return (light + 0.05) / (dark + 0.05);
}

/** A #rgb colour with each digit doubled; anything else unchanged. */
export function expandShortHex(color: string): string {
  return /^#[0-9a-f]{3}$/i.test(color) ? `#${[...color.slice(1)].map((digit) => digit + digit).join('')}` : color;
}

/** What the primary colour means for button text, e.g. "Button text will be white · contrast 4.5:1". */
export function buttonTextHint(primary: string): string {
  const buttonText = contrastText(primary);
  const ratio = contrastRatio(primary, buttonText);
  const base = `Button text will be ${buttonText === '#ffffff' ? 'white' : 'dark'} · contrast ${ratio.toFixed(1)}:1`;
  if (ratio < 3) return `${base} — too low, pick a darker or lighter shade.`;
  if (ratio < 4.5) return `${base} — fine for buttons, weak for small text.`;
  return base;
}
