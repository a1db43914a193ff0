import { Plus } from 'lucide-react';
import { useCallback, useState } from 'react';
import type { CrmNav } from '../app/CrmNav';
import { useCrm } from '../data/useCrm';
import { crmMoneyCompact } from '../format/crmMoney';
import type { CrmDeal } from '../model/crmRecords';
import { isOpenStage, probabilityText, type DealStage } from '../model/crmVocabulary';
import { DealCard } from './DealCard';

interface PipelineBoardProps {
  stages: readonly DealStage[];
  deals: readonly CrmDeal[];
  nav: CrmNav;
}

/** Drops move the board's own dragged card, never data carried by the drag, so only its cards can land. */
export function PipelineBoard({ stages, deals, nav }: PipelineBoardProps) {
  const { updateDeal, company, owner } = useCrm();
  const [draggedId, setDraggedId] = useState<string | null>(null);
  const [overStage, setOverStage] = useState<DealStage | null>(null);
  const clearMarks = useCallback(() => {
    setDraggedId(null);
    setOverStage(null);
  }, []);

  return (
    <div className="crm-board">
      {stages.map((stage) => {
        const inStage = deals.filter((deal) => deal.stage === stage);
        const sum = inStage.reduce((total, deal) => total + deal.value, 0);
        return (
          <section
            key={stage}
            aria-label={stage}
            className={`crm-board-column crm-bar-${stage.toLowerCase()}${overStage === stage ? ' is-over' : ''}`}
            onDragOver={(event) => {
              if (!draggedId) return;
              event.preventDefault();
              event.dataTransfer.dropEffect = 'move';
              setOverStage(stage);
            }}
            onDragLeave={(event) => {
              if (!event.currentTarget.contains(event.relatedTarget as Node | null)) setOverStage((over) => (over === stage ? null : over));
            }}
            onDrop={(event) => {
              event.preventDefault();
              if (draggedId) updateDeal(draggedId, { stage });
              clearMarks();
            }}
          >
            <header className="crm-board-head">
              <span>
                <strong>{stage}</strong>
                <span className="crm-tab-count">{inStage.length}</span>
              </span>
              <small>
                {crmMoneyCompact(sum)} · {probabilityText(stage)}
              </small>
            </header>
            <div className="crm-board-body">
              {inStage.map((deal) => (
                <DealCard
                  key={deal.id}
                  deal={deal}
                  companyName={company(deal.companyId)?.name}
                  owner={owner(deal.ownerId)}
                  dragged={draggedId === deal.id}
                  onDragStart={setDraggedId}
                  onDragEnd={clearMarks}
                  onOpen={nav.openDeal}
                />
              ))}
              {isOpenStage(stage) && (
                <button type="button" className="crm-add-deal" onClick={() => nav.create('deal', { stage })}>
                  <Plus size={14} aria-hidden="true" />
                  Add deal
                </button>
              )}
            </div>
          </section>
        );
      })}
    </div>
  );
}
