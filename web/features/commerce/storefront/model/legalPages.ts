export const LEGAL_PAGE_TITLES: Readonly<Record<string, string>> = {
  terms: 'Terms of service',
  privacy: 'Privacy policy',
  returns: 'Returns & refunds',
  shipping: 'Shipping policy',
};

export function legalPageTitle(key: string): string {
  if (Object.hasOwn(LEGAL_PAGE_TITLES, key)) return LEGAL_PAGE_TITLES[key];
  const words = key.replace(/[-_]/g, ' ');
  return words.charAt(0).toUpperCase() + words.slice(1);
}

/** Keys of the legal pages a site publishes: those whose text is not blank. */
export const publishedLegalKeys = (legalPages: Record<string, string>): string[] =>
  Object.keys(legalPages).filter((key) => typeof legalPages[key] === 'string' && legalPages[key].trim() !== '');
