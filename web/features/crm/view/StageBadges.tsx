import type { DealStage, LifecycleStage } from '../model/crmVocabulary';

function StageBadge({ kind, stage }: { kind: 'stage' | 'life'; stage: string }) {
  return (
    <span className={`crm-badge crm-${kind}-${stage.toLowerCase()}`}>
      <span className="crm-badge-dot" aria-hidden="true" />
      {stage}
    </span>
  );
}

export const DealStageBadge = ({ stage }: { stage: DealStage }) => <StageBadge kind="stage" stage={stage} />;

export const LifecycleBadge = ({ stage }: { stage: LifecycleStage }) => <StageBadge kind="life" stage={stage} />;
