export interface SiteOption {
  value: string;
  label: string;
}

export const SITE_CURRENCIES: readonly SiteOption[] = [
  { value: 'USD', label: 'USD · US Dollar' },
  { value: 'DOP', label: 'DOP · Dominican Peso' },
  { value: 'EUR', label: 'EUR · Euro' },
  { value: 'MXN', label: 'MXN · Mexican Peso' },
  { value: 'COP', label: 'COP · Colombian Peso' },
  { value: 'GBP', label: 'GBP · British Pound' },
  { value: 'CAD', label: 'CAD · Canadian Dollar' },
];

export const SITE_LOCALES: readonly SiteOption[] = [
  { value: 'en-US', label: 'English (United States)' },
  { value: 'es-DO', label: 'Español (República Dominicana)' },
  { value: 'es-MX', label: 'Español (México)' },
  { value: 'es-ES', label: 'Español (España)' },
  { value: 'en-GB', label: 'English (United Kingdom)' },
  { value: 'fr-CA', label: 'Français (Canada)' },
  { value: 'pt-BR', label: 'Português (Brasil)' },
];

export const SITE_TIMEZONES: readonly string[] = [
  'America/Santo_Domingo',
  'America/New_York',
  'America/Chicago',
  'America/Denver',
  'America/Los_Angeles',
  'America/Mexico_City',
  'America/Bogota',
  'America/Toronto',
  'Europe/Madrid',
  'Europe/London',
  'UTC',
];

export const DEFAULT_SITE_TIMEZONE = 'America/Santo_Domingo';

export type LegalPageKey = 'terms' | 'privacy' | 'returns' | 'shipping';

export const SITE_LEGAL_PAGES: readonly { key: LegalPageKey; label: string; hint: string }[] = [
  { key: 'terms', label: 'Terms of service', hint: 'Conditions of sale and use of the storefront.' },
  { key: 'privacy', label: 'Privacy policy', hint: 'How customer data is collected and used.' },
  { key: 'returns', label: 'Returns & refunds', hint: 'Return window, conditions and refund method.' },
  { key: 'shipping', label: 'Shipping policy', hint: 'Carriers, lead times and delivery areas.' },
];
