import { useMemo, useState } from 'react';
import type { CrmNav, CrmOverlay } from './CrmNav';

/** The overlay slot and the contact drawer beside it: the drawer stays below an overlay opened from it. */
export function useCrmOverlays() {
  const [overlay, setOverlay] = useState<CrmOverlay | null>(null);
  const [drawerContactId, setDrawerContactId] = useState<string | null>(null);
  const nav = useMemo<CrmNav>(
    () => ({
      openDeal: (dealId) => setOverlay({ kind: 'deal', dealId }),
      openCompany: (companyId) => setOverlay({ kind: 'company', companyId }),
      openContact: (contactId) => {
        setOverlay(null);
        setDrawerContactId(contactId);
      },
      create: (create, context = {}) => setOverlay({ kind: 'create', create, context }),
    }),
    [],
  );
  return {
    nav,
    overlay,
    closeOverlay: () => setOverlay(null),
    drawerContactId,
    closeDrawer: () => setDrawerContactId(null),
  };
}
