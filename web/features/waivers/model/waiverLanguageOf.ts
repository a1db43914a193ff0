import type { WaiverLanguage } from '../templates/WaiverTemplate';

/** Anything but "es" reads as English. */
export const waiverLanguageOf = (value: unknown): WaiverLanguage => (value === 'es' ? 'es' : 'en');
