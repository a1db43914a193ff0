import { FileCheck2, Plus, RotateCcw } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';

/** With waivers that the filters hide, a way back; with none at all, a way to start. */
export function WaiverEmptyState({ anyWaivers, onClear, onNew }: { anyWaivers: boolean; onClear: () => void; onNew: () => void }) {
  const { t } = useT('waivers');
  return (
    <div className="empty-state panel">
      <FileCheck2 size={28} aria-hidden="true" />
      <h3>{t(anyWaivers ? 'empty.noMatchTitle' : 'empty.noneTitle')}</h3>
      <p>{t(anyWaivers ? 'empty.noMatchHint' : 'empty.noneHint')}</p>
      {anyWaivers ? (
        <button type="button" className="button button--secondary" onClick={onClear}>
          <RotateCcw size={15} aria-hidden="true" />
          {t('empty.clearFilters')}
        </button>
      ) : (
        <button type="button" className="button button--primary" onClick={onNew}>
          <Plus size={15} aria-hidden="true" />
          {t('empty.newWaiver')}
        </button>
      )}
    </div>
  );
}
