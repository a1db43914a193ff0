import { TriangleAlert, X } from 'lucide-react';
import { useState } from 'react';

/** Said once, when the storage first refuses a write; the CRM goes on with the lists in memory. */
export function CrmStorageNotice({ refused }: { refused: boolean }) {
  const [dismissed, setDismissed] = useState(false);
  if (!refused || dismissed) return null;
  return (
    <div className="crm-storage-notice" role="alert">
      <TriangleAlert size={16} aria-hidden="true" />
      <p>This computer&apos;s storage is full or turned off: changes you make now will be lost when you close the CRM.</p>
      <button type="button" className="crm-icon-button" aria-label="Dismiss" onClick={() => setDismissed(true)}>
        <X size={15} aria-hidden="true" />
      </button>
    </div>
  );
}
