import type { InvoiceRepresentative } from '../model/InvoiceRepresentative';

/** Active representatives by name, plus the draft's own whatever its status, so editing keeps it. */
export function offeredRepresentatives(representatives: readonly InvoiceRepresentative[], currentId: string): InvoiceRepresentative[] {
  return representatives
    .filter((rep) => rep.status === 'Active' || (currentId !== '' && rep.id === currentId))
    .sort((a, b) => a.name.localeCompare(b.name));
}
