import { useT } from '../../../core/i18n/useT';
import { InitialsAvatar } from '../components/InitialsAvatar';

/** The invoice's representative: a link to them where the suite can open them. */
export function InvoiceRepresentativeCell({ id, name, onOpen }: { id: string | null; name: string | null; onOpen?: (id: string) => void }) {
  const { t } = useT('invoices');
  if (!name) return <span className="inv-muted">{t('drawer.unassigned')}</span>;
  if (onOpen && id) {
    return (
      <button
        type="button"
        className="inv-rep-link"
        title={t('table.openRep', { name })}
        onClick={(event) => {
          event.stopPropagation();
          onOpen(id);
        }}
      >
        <InitialsAvatar name={name} />
        {name}
      </button>
    );
  }
  return (
    <span className="inv-rep">
      <InitialsAvatar name={name} />
      {name}
    </span>
  );
}
