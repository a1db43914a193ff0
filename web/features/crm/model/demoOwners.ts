import type { CrmOwner } from './crmRecords';

export const DEMO_OWNERS: CrmOwner[] = [
  { id: 'sm', name: 'Sofia Marlowe', role: 'Sales Manager', monthlyTarget: 60000 },
  { id: 'ea', name: 'Ethan Alvarado', role: 'Account Executive', monthlyTarget: 40000 },
  { id: 'eb', name: 'Emma Brandt', role: 'Account Executive', monthlyTarget: 35000 },
  { id: 'sd', name: 'Samuel Dorsey', role: 'Sales Development', monthlyTarget: 20000 },
];

/** The CRM acts for this owner whoever is signed in: new records, the monthly target, the greeting. */
export const CURRENT_OWNER_ID = 'sm';
