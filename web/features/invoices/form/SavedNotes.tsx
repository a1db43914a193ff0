import { useT } from '../../../core/i18n/useT';

export interface SavedNotesProps {
  notes: string;
  onNotes: (notes: string) => void;
  saved: string[];
  onSaved: (saved: string[]) => void;
}

export function SavedNotes({ notes, onNotes, saved, onSaved }: SavedNotesProps) {
  const { t } = useT('invoices');
  const trimmed = notes.trim();
  return (
    <div className="invoice-reusable-field">
      <label className="invoice-field">
        <span>{t('form.notes.label')}</span>
        {saved.length > 0 && (
          <select aria-label={t('form.notes.savedAria')} value="" onChange={(event) => event.target.value && onNotes(event.target.value)}>
            <option value="">{t('form.notes.use')}</option>
            {saved.map((note) => (
              <option key={note} value={note}>
                {note}
              </option>
            ))}
          </select>
        )}
        <textarea placeholder={t('form.notes.placeholder')} value={notes} onChange={(event) => onNotes(event.target.value)} />
      </label>
      <div className="invoice-reusable-actions">
        <button type="button" className="invoice-save-preference" disabled={trimmed === ''} onClick={() => !saved.includes(trimmed) && onSaved([...saved, trimmed])}>
          {t('form.notes.save')}
        </button>
        {trimmed !== '' && saved.includes(trimmed) && (
          <button type="button" className="invoice-save-preference" onClick={() => onSaved(saved.filter((note) => note !== trimmed))}>
            {t('form.notes.remove')}
          </button>
        )}
      </div>
    </div>
  );
}
