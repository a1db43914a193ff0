export const CRM_STORAGE_KEYS = {
  companies: 'qmh_crm_companies',
  contacts: 'qmh_crm_contacts',
  deals: 'qmh_crm_deals',
  activities: 'qmh_crm_activities',
} as const;

export const CRM_THEME_KEY = 'qmh_crm_theme';

export function readStored(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

/** False when the storage refuses the write (full, or not offered); the caller goes on in memory. */
export function writeStored(key: string, value: string): boolean {
  try {
    window.localStorage.setItem(key, value);
    return true;
  } catch {
    return false;
  }
}
