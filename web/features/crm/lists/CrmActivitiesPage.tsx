import { useState } from 'react';
import type { CrmNav } from '../app/CrmNav';
import { useCrm } from '../data/useCrm';
import { activityState, type ActivityState } from '../format/activityState';
import { crmShortDate, crmTime, dayText } from '../format/crmDates';
import { ACTIVITY_TYPES, type ActivityType } from '../model/crmVocabulary';
import { ActivityTypeIcon } from '../view/ActivityTypeIcon';
import { CrmAvatar } from '../view/CrmAvatar';
import { CrmEmptyState } from '../view/CrmEmptyState';
import { CrmFilterBar, CrmSearchField, CrmSelect } from '../view/CrmFilterControls';
import { CrmPageHeading } from '../view/CrmPageHeading';
import { CrmSegmentedTabs } from '../view/CrmSegmentedTabs';
import { ACTIVITY_TABS, activityBaseSet, emptyActivitiesTitle, shownActivities, type ActivityFilter } from './listRules';
import { ownerOptions } from './ownerOptions';

export function CrmActivitiesPage({ nav }: { nav: CrmNav }) {
  const crm = useCrm();
  const [tab, setTab] = useState<ActivityState>('Today');
  const [type, setType] = useState<ActivityFilter['type']>('All types');
  const [ownerId, setOwnerId] = useState('all');
  const [search, setSearch] = useState('');
  const base = activityBaseSet(crm.activities, crm.contact, { search, type, ownerId });
  const shown = shownActivities(base, tab);
  const tabs = ACTIVITY_TABS.map((value) => ({ value, label: value, count: base.filter((activity) => activityState(activity) === value).length }));

  return (
    <div className="crm-page">
      <CrmPageHeading
        eyebrow="Sales"
        title="Activities"
        description="Calls, emails, meetings and tasks that move every deal forward."
        actions={
          <button type="button" className="crm-button is-primary" onClick={() => nav.create('activity')}>
            Log activity
          </button>
        }
      />
      <CrmSegmentedTabs value={tab} onChange={setTab} options={tabs} />
      <CrmFilterBar>
        <CrmSearchField value={search} onChange={setSearch} placeholder="Search subject or contact" />
        <CrmSelect label="Type" value={type} onChange={(value) => setType(value as ActivityType)} options={['All types', ...ACTIVITY_TYPES]} />
        <CrmSelect label="Owner" value={ownerId} onChange={setOwnerId} options={ownerOptions(crm.owners)} />
        <button
          type="button"
          className="crm-button"
          onClick={() => {
            setSearch('');
            setType('All types');
            setOwnerId('all');
          }}
        >
          Clear filters
        </button>
        <span className="crm-count-pill">{shown.length} activities</span>
      </CrmFilterBar>
      {shown.length === 0 ? (
        <CrmEmptyState title={emptyActivitiesTitle(tab)} text="Log a call, email, meeting or task to keep deals moving." />
      ) : (
        <ul className="crm-activity-list">
          {shown.map((activity) => {
            const contact = crm.contact(activity.contactId);
            const deal = crm.deal(activity.dealId);
            const overdue = activityState(activity) === 'Overdue';
            const owner = crm.owner(activity.ownerId);
            return (
              <li key={activity.id} className="crm-activity-row">
                <input
                  type="checkbox"
                  className="crm-timeline-check"
                  checked={activity.done}
                  aria-label={activity.done ? `Mark "${activity.subject}" as not done` : `Mark "${activity.subject}" as done`}
                  onChange={() => crm.toggleActivity(activity.id)}
                />
                <ActivityTypeIcon type={activity.type} />
                <div className="crm-timeline-body">
                  <p className={activity.done ? 'crm-timeline-subject is-done' : 'crm-timeline-subject'}>{activity.subject}</p>
                  <p className="crm-timeline-meta">
                    {contact && (
                      <button type="button" className="crm-link-button" onClick={() => nav.openContact(contact.id)}>
                        {contact.name}
                      </button>
                    )}
                    {contact && deal && ' · '}
                    {deal && (
                      <button type="button" className="crm-link-button" onClick={() => nav.openDeal(deal.id)}>
                        {deal.title}
                      </button>
                    )}
                    {!contact && !deal && activity.type}
                  </p>
                  {activity.notes && <p className="crm-timeline-notes">{activity.notes}</p>}
                </div>
                <div className={overdue ? 'crm-activity-when crm-overdue' : 'crm-activity-when'}>
                  <strong>{dayText(activity.due)}</strong>
                  <small>
                    {crmShortDate(activity.due)} · {crmTime(activity.due)}
                  </small>
                </div>
                <span title={owner.name}>
                  <CrmAvatar name={owner.name} size="sm" />
                </span>
              </li>
            );
          })}
        </ul>
      )}
    </div>
  );
}
