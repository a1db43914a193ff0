/** The first letters of the first two words, upper-cased. */
export function nameInitials(name: string): string {
  return name
    .split(' ')
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => word[0]!.toUpperCase())
    .join('');
}

/** A currency format for the site's locale and currency; US dollars in en-US when either is refused. */
export function storeCurrencyFormat(locale: string, currency: string): Intl.NumberFormat {
  try {
    return new Intl.NumberFormat(locale, { style: 'currency', currency });
  } catch {
    return new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD' });
  }
}

export const USD_FORMAT = new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD' });
