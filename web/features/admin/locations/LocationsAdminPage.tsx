import { Archive, MapPin, Pencil, Plus, RotateCcw, Star } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { isOwnerOrAdmin } from '../../../core/roles/isOwnerOrAdmin';
import { useRole } from '../../../core/roles/useRole';
import { AdminPanel } from '../shell/AdminPanel';
import { adminErrorText } from '../shell/adminErrorText';
import { AdminErrorState, AdminLoadingState, AdminNotice } from '../shell/AdminStates';
import { LocationFormPanel } from './LocationFormPanel';
import { formatLocationAddress, locationInput, locationToForm } from './locationForms';
import { archiveLocation, createLocation, makePrimaryLocation, restoreLocation, updateLocation } from './locationsApi';
import { useLocationList } from './useLocationList';
import { EMPTY_LOCATION_FORM, type LocationForm, type WorkspaceLocation } from './workspaceLocation';

interface Notice {
  kind: 'info' | 'error';
  text: string;
}

function RowButton({ icon: Icon, label, text, danger, disabled, onClick }: { icon: typeof Pencil; label: string; text: string; danger?: boolean; disabled?: boolean; onClick: () => void }) {
  return (
    <button type="button" className={`adm-button adm-button--small ${danger ? 'adm-button--danger' : 'adm-button--secondary'}`} aria-label={label} disabled={disabled} onClick={onClick}>
      <Icon size={14} aria-hidden="true" />
      {text}
    </button>
  );
}

function LocationRow({ name, detail, archived = false, children }: { name: string; detail: string; archived?: boolean; children?: ReactNode }) {
  return (
    <li className="adm-member-row">
      <span className={`adm-avatar ${archived ? 'adm-avatar--pending' : 'adm-avatar--soft'}`} aria-hidden="true">
        <MapPin size={16} />
      </span>
      <span className="adm-person-copy">
        <strong>{name}</strong>
        <small>{detail}</small>
      </span>
      {children}
    </li>
  );
}

export function LocationsAdminPage() {
  const { t } = useTranslation();
  const { role } = useRole();
  const canManage = isOwnerOrAdmin(role);
  const { locations, loading, loadFailed, load, needsSelection } = useLocationList();
  const [form, setForm] = useState<LocationForm | null>(null);
  const [editId, setEditId] = useState<string | null>(null);
  const [busy, setBusy] = useState<string | null>(null);
  const [notice, setNotice] = useState<Notice | null>(null);

  const run = async (key: string, call: () => Promise<void>, success: string): Promise<boolean> => {
    setBusy(key);
    setNotice(null);
    try {
      await call();
      setNotice({ kind: 'info', text: success });
      await load();
      return true;
    } catch (failure) {
      setNotice({ kind: 'error', text: adminErrorText(failure, t('admin.locations.error'), t('admin.permissionDenied')) });
      return false;
    } finally {
      setBusy(null);
    }
  };

  const openForm = (values: LocationForm, id: string | null) => {
    setNotice(null);
    setEditId(id);
    setForm(values);
  };
  const closeForm = () => {
    setForm(null);
    setEditId(null);
  };

  const save = async () => {
    if (!form) return;
    const input = locationInput(form);
    if (input.name === '') {
      setNotice({ kind: 'error', text: t('admin.locations.nameRequired') });
      return;
    }
    const saved = await run(
      'save',
      () => (editId ? updateLocation(editId, input) : createLocation(input)),
      t(editId ? 'admin.locations.saved' : 'admin.locations.added', { name: input.name }),
    );
    if (saved) closeForm();
  };

  const rowAction = (kind: 'primary' | 'archive' | 'restore', location: WorkspaceLocation) => {
    const calls = { primary: makePrimaryLocation, archive: archiveLocation, restore: restoreLocation };
    const texts = { primary: 'admin.locations.madePrimary', archive: 'admin.locations.archived', restore: 'admin.locations.restored' };
    void run(`${kind}:${location.id}`, () => calls[kind](location.id), t(texts[kind], { name: location.name }));
  };

  const active = locations?.filter((location) => !location.archived_at) ?? [];
  const archived = locations?.filter((location) => location.archived_at) ?? [];
  const detailOf = (location: WorkspaceLocation) => [formatLocationAddress(location), location.phone].filter(Boolean).join(' · ');

  return (
    <section className="adm-page" aria-labelledby="adm-locations-title">
      <header className="adm-page-heading">
        <div>
          <p className="adm-eyebrow">{t('admin.nav.groups.workspace')}</p>
          <h1 id="adm-locations-title">{t('admin.locations.title')}</h1>
          <p className="adm-subtitle">{t('admin.locations.subtitle')}</p>
        </div>
        {canManage && locations && !form && !needsSelection && (
          <button type="button" className="adm-button adm-button--primary" onClick={() => openForm(EMPTY_LOCATION_FORM, null)}>
            <Plus size={16} aria-hidden="true" />
            {t('admin.locations.add')}
          </button>
        )}
      </header>
      {needsSelection ? (
        <p className="adm-empty" role="status">
          {t('admin.selectWorkspace')}
        </p>
      ) : (
        <>
          {loading && !locations && <AdminLoadingState message={t('admin.locations.loading')} />}
          {loadFailed && !loading && <AdminErrorState message={t('admin.locations.loadError')} retryLabel={t('admin.async.retry')} onRetry={() => void load()} />}
          {notice && <AdminNotice kind={notice.kind} text={notice.text} />}
          {form && <LocationFormPanel values={form} editing={editId !== null} saving={busy === 'save'} onChange={setForm} onSave={() => void save()} onCancel={closeForm} />}
          {locations && (
            <>
              <AdminPanel title={t('admin.locations.activeTitle')} aside={<span className="adm-count">{active.length}</span>}>
                <ul className="adm-member-list" aria-label={t('admin.locations.activeTitle')}>
                  {active.map((location) => (
                    <LocationRow key={location.id} name={location.name} detail={detailOf(location) || t('admin.locations.noAddress')}>
                      {location.is_primary && <span className="adm-badge adm-badge--green">{t('admin.locations.primary')}</span>}
                      {canManage && (
                        <span className="adm-member-controls">
                          <RowButton icon={Pencil} label={t('admin.locations.editLabel', { name: location.name })} text={t('admin.locations.edit')} onClick={() => openForm(locationToForm(location), location.id)} />
                          {!location.is_primary && (
                            <>
                              <RowButton
                                icon={Star}
                                label={t('admin.locations.makePrimaryLabel', { name: location.name })}
                                text={t('admin.locations.makePrimary')}
                                disabled={busy !== null}
                                onClick={() => rowAction('primary', location)}
                              />
                              <RowButton
                                icon={Archive}
                                danger
                                label={t('admin.locations.archiveLabel', { name: location.name })}
                                text={t('admin.locations.archive')}
                                disabled={busy !== null}
                                onClick={() => rowAction('archive', location)}
                              />
                            </>
                          )}
                        </span>
                      )}
                    </LocationRow>
                  ))}
                </ul>
              </AdminPanel>
              {archived.length > 0 && (
                <AdminPanel title={t('admin.locations.archivedTitle')} aside={<span className="adm-count">{archived.length}</span>}>
                  <ul className="adm-member-list" aria-label={t('admin.locations.archivedTitle')}>
                    {archived.map((location) => (
                      <LocationRow key={location.id} archived name={location.name} detail={formatLocationAddress(location) || t('admin.locations.noAddress')}>
                        {canManage && (
                          <span className="adm-member-controls">
                            <RowButton
                              icon={RotateCcw}
                              label={t('admin.locations.restoreLabel', { name: location.name })}
                              text={t('admin.locations.restore')}
                              disabled={busy !== null}
                              onClick={() => rowAction('restore', location)}
                            />
                          </span>
                        )}
                      </LocationRow>
                    ))}
                  </ul>
                </AdminPanel>
              )}
            </>
          )}
        </>
      )}
    </section>
  );
}
