import { VOLUNTARY_AGREEMENT_CLAUSE } from './voluntaryAgreementClause';
import { waiverField } from './waiverField';
import type { WaiverTemplate } from './WaiverTemplate';

const agreement = VOLUNTARY_AGREEMENT_CLAUSE.en;

export const ENGLISH_WAIVER_TEMPLATES: readonly WaiverTemplate[] = [
  {
    id: 'delivery-damage',
    language: 'en',
    title: 'Delivery property damage',
    summary: 'Releases the company from incidental damage to the customer’s property during delivery.',
    fields: [waiverField('accessNotes', 'Access conditions (optional)', 'Stairs, narrow doorway, steep driveway…', { long: true, optional: true })],
    clauses: [
      {
        heading: 'Acknowledgment of delivery conditions',
        text: 'Customer acknowledges that the delivery location may present difficult, uncomfortable, or challenging access conditions including, but not limited to: narrow hallways, staircases, tight doorways, uneven surfaces, steep driveways, elevators with size restrictions, limited parking, or other physical obstacles that may complicate the delivery process. {accessNotes}',
      },
      {
        heading: 'Release of liability for property damage',
        text: 'Customer hereby releases, waives, and discharges {business}, its employees, agents, delivery personnel, and contractors from any and all liability, claims, demands, or causes of action for any damage to Customer’s property (including but not limited to walls, floors, doors, door frames, railings, landscaping, or other structures) that may occur during the delivery process.',
      },
      {
        heading: 'Assumption of risk',
        text: 'Customer understands and assumes all risk associated with delivery to the specified location. Customer acknowledges that delivery personnel will make reasonable efforts to deliver merchandise safely, but that the physical constraints of the delivery space may result in incidental contact with surrounding property.',
      },
      {
        heading: 'Customer responsibility',
        text: 'Customer agrees to: (a) ensure a clear and accessible path for delivery; (b) inform delivery personnel of any known hazards or obstructions; (c) remove fragile or valuable items from the delivery path prior to delivery; and (d) be present or have an authorized representative present at the time of delivery.',
      },
      {
        heading: 'Scope of waiver',
        text: 'This waiver applies only to property damage that may occur during the delivery process. This waiver does not release the Company from liability for damage to the purchased merchandise itself, or for injury caused by gross negligence or willful misconduct.',
      },
      agreement,
    ],
  },
  {
    id: 'declined-service',
    language: 'en',
    title: 'Declined recommended service',
    summary: 'Records that the customer declined a service or replacement the technician recommended.',
    fields: [
      waiverField('recommendation', 'Recommended service', 'Replace both rear tires (tread at 2/32")'),
      waiverField('reason', 'Why it was recommended', 'Tread depth below the legal minimum; risk of hydroplaning', { long: true }),
    ],
    clauses: [
      { heading: 'Recommendation', text: '{business} recommended the following service: {recommendation}. Reason: {reason}' },
      {
        heading: 'Customer decision',
        text: 'Customer has been informed of the recommendation and the potential consequences of not performing it, and has chosen to decline the service at this time.',
      },
      {
        heading: 'Release of liability',
        text: 'Customer releases {business}, its employees and technicians from any liability for damage, failure, or injury that results from the declined service, and understands that related warranties may not apply.',
      },
      agreement,
    ],
  },
  {
    id: 'as-is-sale',
    language: 'en',
    title: 'As-is sale',
    summary: 'For used, open-box or clearance items sold without warranty.',
    fields: [
      waiverField('items', 'Items sold as-is', 'Used all-terrain tire 265/70R17, 6/32" tread', { long: true }),
      waiverField('condition', 'Known condition', 'Minor sidewall scuff; repaired puncture'),
    ],
    clauses: [
      { heading: 'Items', text: 'Customer is purchasing the following items “as is”: {items}' },
      {
        heading: 'Condition',
        text: 'The items have been disclosed in the following condition: {condition}. Customer has had the opportunity to inspect them before purchase.',
      },
      {
        heading: 'No warranty',
        text: 'The items are sold without any warranty, express or implied, including any warranty of merchantability or fitness for a particular purpose. All sales of as-is items are final, subject to the store’s no-monetary-returns policy.',
      },
      agreement,
    ],
  },
  {
    id: 'warranty-decline',
    language: 'en',
    title: 'Extended warranty declined',
    summary: 'Confirms the customer was offered and declined extended warranty coverage.',
    fields: [waiverField('coverage', 'Coverage offered', '3-year road hazard protection')],
    clauses: [
      { heading: 'Offer', text: '{business} offered Customer the following extended coverage for the items on the referenced invoice: {coverage}.' },
      {
        heading: 'Decline',
        text: 'Customer has declined this coverage and understands that repairs or replacements it would have covered will be the Customer’s responsibility, except where the manufacturer’s standard warranty applies.',
      },
      agreement,
    ],
  },
  {
    id: 'installation',
    language: 'en',
    title: 'Installation release',
    summary: 'For installations on customer-supplied parts or vehicles with pre-existing conditions.',
    fields: [
      waiverField('work', 'Work performed', 'Mount and balance four customer-supplied tires'),
      waiverField('conditions', 'Pre-existing conditions noted', 'Corroded lug nuts; bent rim on front left', { long: true }),
    ],
    clauses: [
      { heading: 'Work performed', text: '{work}' },
      { heading: 'Pre-existing conditions', text: 'Before starting, the following conditions were noted and disclosed to Customer: {conditions}' },
      {
        heading: 'Release of liability',
        text: 'Customer releases {business} from liability for damage arising from the conditions above or from defects in customer-supplied parts. Workmanship on the service performed remains covered by the store’s standard labor warranty.',
      },
      agreement,
    ],
  },
];
