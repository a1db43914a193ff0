import type { CrmDeal } from '../model/crmRecords';
import { OPEN_DEAL_STAGES, type DealStage } from '../model/crmVocabulary';

/** Every step is reached for a won deal, none for a lost one; a step also reopens a closed deal at that stage. */
export function DealStageTrack({ deal, onStage }: { deal: CrmDeal; onStage: (stage: DealStage) => void }) {
  const at = (OPEN_DEAL_STAGES as readonly DealStage[]).indexOf(deal.stage);
  return (
    <div className="crm-stage-track" role="group" aria-label="Deal stage">
      {OPEN_DEAL_STAGES.map((stage, index) => {
        const reached = deal.stage === 'Won' || (at >= 0 && index <= at);
        const classes = ['crm-stage-step', reached ? 'is-reached' : '', stage === deal.stage ? 'is-current' : ''].filter(Boolean).join(' ');
        return (
          <button key={stage} type="button" className={classes} aria-pressed={stage === deal.stage} onClick={() => onStage(stage)}>
            {stage}
          </button>
        );
      })}
    </div>
  );
}
