import { KanbanSquare, List } from 'lucide-react';
import { useState } from 'react';
import type { CrmNav } from '../app/CrmNav';
import { useCrm } from '../data/useCrm';
import { CrmFilterBar, CrmSearchField, CrmSelect } from '../view/CrmFilterControls';
import { CrmPageHeading } from '../view/CrmPageHeading';
import { CrmSegmentedTabs } from '../view/CrmSegmentedTabs';
import { ownerOptions } from '../lists/ownerOptions';
import { PipelineBoard } from './PipelineBoard';
import { boardStages, pipelineDeals, STAGE_FILTERS, type StageFilter } from './pipelineFilter';
import { PipelineList } from './PipelineList';

type PipelineView = 'board' | 'list';

export function PipelinePage({ nav }: { nav: CrmNav }) {
  const crm = useCrm();
  const [view, setView] = useState<PipelineView>('board');
  const [search, setSearch] = useState('');
  const [ownerId, setOwnerId] = useState('all');
  const [stageFilter, setStageFilter] = useState<StageFilter>('Open + Won');
  const shown = pipelineDeals(crm.deals, crm.company, { search, ownerId });

  return (
    <div className="crm-page">
      <CrmPageHeading
        eyebrow="Sales"
        title="Pipeline"
        description="Drag deals between stages to keep the forecast accurate."
        actions={
          <button type="button" className="crm-button is-primary" onClick={() => nav.create('deal')}>
            New deal
          </button>
        }
      />
      <CrmFilterBar>
        <CrmSearchField value={search} onChange={setSearch} placeholder="Search deal or company" />
        <CrmSelect
          label="Owner"
          value={ownerId}
          onChange={setOwnerId}
          options={ownerOptions(crm.owners)}
        />
        {view === 'board' && <CrmSelect label="Stages" value={stageFilter} onChange={(value) => setStageFilter(value as StageFilter)} options={STAGE_FILTERS} />}
        <button
          type="button"
          className="crm-button"
          onClick={() => {
            setSearch('');
            setOwnerId('all');
            setStageFilter('Open + Won');
          }}
        >
          Clear filters
        </button>
        <span className="crm-count-pill">{shown.length} deals</span>
        <CrmSegmentedTabs
          value={view}
          onChange={setView}
          options={[
            { value: 'board', label: 'Board', icon: KanbanSquare },
            { value: 'list', label: 'List', icon: List },
          ]}
        />
      </CrmFilterBar>
      {view === 'board' ? <PipelineBoard stages={boardStages(stageFilter)} deals={shown} nav={nav} /> : <PipelineList deals={shown} nav={nav} />}
    </div>
  );
}
