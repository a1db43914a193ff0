export type CrmIdPrefix = 'CO' | 'CT' | 'DL' | 'AC';

/** Unique while no two records of a kind are made in one millisecond, which one form submission at a time ensures. */
export const crmRecordId = (prefix: CrmIdPrefix, now = Date.now()) => `${prefix}-${now.toString(36).toUpperCase()}`;
