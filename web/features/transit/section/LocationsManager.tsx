import { Lock, Pencil, Plus, Trash2, Wrench } from 'lucide-react';
import { useState } from 'react';
import { FieldError } from '../../../core/forms/FieldError';
import { useForm } from '../../../core/forms/useForm';
import { isBlank } from '../../../core/forms/isBlank';
import { useT } from '../../../core/i18n/useT';
import { useDiscardGuard } from '../../../core/ui/useDiscardGuard';
import { TransitModal } from '../components/TransitModal';
import { formatUnits } from '../model/formatUnits';
import { TransitError } from '../model/TransitError';
import type { TransitLocation } from '../model/TransitLocation';
import { TRANSIT_LOCATION_NAME_MAX } from '../rules/locationNameRule';
import { useTransit } from '../provider/useTransit';
import { LocationRenameField } from './LocationRenameField';
import { locationNameFieldValidator } from './locationNameFieldValidator';

/** Creates, renames and deletes transit locations; the built-in one is shown locked. */
export function LocationsManager({ onClose, onNotify }: { onClose: () => void; onNotify: (message: string) => void }) {
  const { t } = useT('transit');
  const transit = useTransit();
  const [newName, setNewName] = useState('');
  const [renaming, setRenaming] = useState<string | null>(null);
  const [editName, setEditName] = useState('');
  const [confirming, setConfirming] = useState<string | null>(null);
  const [busy, setBusy] = useState<string | null>(null);
  const [failure, setFailure] = useState<{ id: string; message: string } | null>(null);
  const createForm = useForm(locationNameFieldValidator('newName', transit.locations), newName);
  const renameForm = useForm(locationNameFieldValidator('editName', transit.locations, renaming), editName);
  const renamed = transit.locations.find((location) => location.id === renaming);
  const changed = busy === null && (!isBlank(newName) || (renamed !== undefined && editName.trim() !== renamed.name));
  const guardedClose = useDiscardGuard(changed, onClose);

  const run = async (id: string, action: () => Promise<void>) => {
    setBusy(id);
    setFailure(null);
    try {
      await action();
    } catch (error) {
      setFailure({ id, message: error instanceof TransitError ? error.message : t('locations.genericError') });
    }
    setBusy(null);
  };

  const create = () => {
    if (!createForm.check()) return;
    void run('new', async () => {
      const created = await transit.createLocation(newName.trim());
      setNewName('');
      createForm.reset();
      onNotify(t('locations.created', { name: created.name }));
    });
  };
  const startRename = (location: TransitLocation) => {
    setRenaming(location.id);
    setEditName(location.name);
    renameForm.reset();
    setFailure(null);
  };
  const saveRename = (location: TransitLocation) => {
    if (!renameForm.check()) return;
    void run(location.id, async () => {
      const saved = await transit.renameLocation(location.id, editName.trim());
      setRenaming(null);
      onNotify(t('locations.renamed', { name: saved.name }));
    });
  };
  const askDelete = (location: TransitLocation) => {
    setFailure(null);
    const held = transit.heldAt(location.id);
    if (held > 0) setFailure({ id: location.id, message: t('locations.stillHolds', { name: location.name, units: formatUnits(held) }) });
    else setConfirming(location.id);
  };
  const confirmDelete = (location: TransitLocation) =>
    run(location.id, async () => {
      const { name } = location;
      await transit.deleteLocation(location.id);
      setConfirming(null);
      onNotify(t('locations.deleted', { name }));
    });

  const rowFailure = (id: string) =>
    failure?.id === id && (
      <p className="transit-location-error" role="alert">
        {failure.message}
      </p>
    );

  return (
    <TransitModal wide eyebrow={t('locations.eyebrow')} title={t('locations.title')} onClose={guardedClose}>
      <p className="transit-muted">
        {t('locations.introBefore')} <strong>{t('locations.introRepair')}</strong> {t('locations.introAfter')}
      </p>
      <form
        className="transit-location-create"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          create();
        }}
      >
        <label className="transit-field">
          <span>{t('locations.newLocation')}</span>
          <input
            value={newName}
            maxLength={TRANSIT_LOCATION_NAME_MAX + 20}
            placeholder={t('locations.placeholder')}
            onChange={(event) => {
              setNewName(event.target.value);
              if (failure?.id === 'new') setFailure(null);
            }}
            {...createForm.field('newName')}
          />
        </label>
        <button type="submit" className="button button--primary" disabled={busy === 'new'}>
          <Plus size={16} aria-hidden="true" />
          {busy === 'new' ? t('locations.creating') : t('locations.add')}
        </button>
      </form>
      <FieldError form={createForm} name="newName" />
      {rowFailure('new')}
      <ul className="transit-location-list">
        {transit.locations.map((location) => {
          const held = transit.heldAt(location.id);
          const products = new Set(transit.balances.filter((balance) => balance.transit_location_id === location.id).map((balance) => balance.tenant_inventory_id)).size;
          return (
            <li key={location.id}>
              <span className={`transit-location-icon${location.is_builtin ? ' builtin' : ''}`}>
                {location.is_builtin ? <Lock size={15} aria-hidden="true" /> : <Wrench size={15} aria-hidden="true" />}
              </span>
              {renaming === location.id ? (
                <LocationRenameField
                  location={location}
                  name={editName}
                  onName={setEditName}
                  form={renameForm}
                  busy={busy === location.id}
                  onSave={() => saveRename(location)}
                  onCancel={() => setRenaming(null)}
                />
              ) : (
                <>
                  <div className="transit-location-name">
                    <strong>
                      {location.name}
                      {location.is_builtin && <em>{t('builtIn')}</em>}
                    </strong>
                    <span>{held > 0 ? t('locations.summary', { units: formatUnits(held), products: t('products', { count: products }) }) : t('empty')}</span>
                  </div>
                  <div className="transit-location-actions">
                    {location.is_builtin ? (
                      <span className="transit-location-lock">{t('locations.locked')}</span>
                    ) : confirming === location.id ? (
                      <>
                        <span className="transit-confirm-text">{t('locations.confirmDelete')}</span>
                        <button type="button" className="button button--sm button--danger" disabled={busy === location.id} onClick={() => void confirmDelete(location)}>
                          {busy === location.id ? t('locations.deleting') : t('locations.delete')}
                        </button>
                        <button type="button" className="button button--sm button--secondary" onClick={() => setConfirming(null)}>
                          {t('locations.keep')}
                        </button>
                      </>
                    ) : (
                      <>
                        <button type="button" className="transit-action" title={t('locations.rename')} aria-label={t('locations.renameAria', { name: location.name })} onClick={() => startRename(location)}>
                          <Pencil size={14} aria-hidden="true" />
                        </button>
                        <button type="button" className="transit-action" title={t('locations.delete')} aria-label={t('locations.deleteAria', { name: location.name })} onClick={() => askDelete(location)}>
                          <Trash2 size={14} aria-hidden="true" />
                        </button>
                      </>
                    )}
                  </div>
                </>
              )}
              {renaming === location.id && <FieldError form={renameForm} name="editName" />}
              {rowFailure(location.id)}
            </li>
          );
        })}
      </ul>
    </TransitModal>
  );
}
