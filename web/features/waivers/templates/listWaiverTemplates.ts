import { ENGLISH_WAIVER_TEMPLATES } from './englishWaiverTemplates';
import { SPANISH_WAIVER_TEMPLATES } from './spanishWaiverTemplates';
import type { WaiverTemplate } from './WaiverTemplate';

/** The five templates of a language; anything but "es" reads as English. */
export function listWaiverTemplates(language: string = 'en'): readonly WaiverTemplate[] {
  return language === 'es' ? SPANISH_WAIVER_TEMPLATES : ENGLISH_WAIVER_TEMPLATES;
}
