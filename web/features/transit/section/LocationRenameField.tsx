import { Check, X } from 'lucide-react';
import type { FormState } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import type { TransitLocation } from '../model/TransitLocation';
import { TRANSIT_LOCATION_NAME_MAX } from '../rules/locationNameRule';

export interface LocationRenameFieldProps {
  location: TransitLocation;
  name: string;
  onName: (name: string) => void;
  form: FormState<string>;
  busy: boolean;
  onSave: () => void;
  onCancel: () => void;
}

/** A location's name in place, saved by Enter and left by Escape. */
export function LocationRenameField({ location, name, onName, form, busy, onSave, onCancel }: LocationRenameFieldProps) {
  const { t } = useT('transit');
  return (
    <div className="transit-inline-edit">
      <input
        autoFocus
        aria-label={t('locations.renameAria', { name: location.name })}
        value={name}
        maxLength={TRANSIT_LOCATION_NAME_MAX + 20}
        onChange={(event) => onName(event.target.value)}
        // In the capture phase, so the dialog's own Escape handler never sees it.
        onKeyDownCapture={(event) => {
          if (event.key !== 'Escape') return;
          event.stopPropagation();
          onCancel();
        }}
        onKeyDown={(event) => {
          if (event.key === 'Enter') {
            event.preventDefault();
            onSave();
          }
        }}
        {...form.field('editName')}
      />
      <button type="button" className="transit-action" aria-label={t('locations.saveName')} disabled={busy} onClick={onSave}>
        <Check size={14} aria-hidden="true" />
      </button>
      <button type="button" className="transit-action" aria-label={t('locations.cancelRename')} onClick={onCancel}>
        <X size={14} aria-hidden="true" />
      </button>
    </div>
  );
}
