import type { BrandLogoImage } from './DocumentBrand';
import { roundToTenth } from './roundToTenth';

/** The logo scaled, up or down, to the largest size that fits the box. */
export function fitLogo(logo: BrandLogoImage, box: { width: number; height: number }): { width: number; height: number } {
  const scale = Math.min(box.width / logo.width, box.height / logo.height);
  return { width: roundToTenth(logo.width * scale), height: roundToTenth(logo.height * scale) };
}
