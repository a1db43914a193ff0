import type { CrmActivity, CrmCompany, CrmContact, CrmDeal } from './crmRecords';
import { demoDate } from './demoDate';

export interface CrmLists {
  companies: CrmCompany[];
  contacts: CrmContact[];
  deals: CrmDeal[];
  activities: CrmActivity[];
}

/** The demo records relative to today; from the first open on, the stored copies stand in their place. */
export function demoRecords(now = new Date()): CrmLists {
  const at = (days: number, hour?: number, minute?: number) => demoDate(days, hour, minute, now);
  const companies: CrmCompany[] = [
    { id: 'CO-1001', name: 'Brightline Hardware', industry: 'Hardware retail', city: 'Columbus', website: 'brightlinehardware.com', employees: 85, ownerId: 'sm' },
    { id: 'CO-1002', name: 'Kestrel Auto Care', industry: 'Auto service', city: 'Dayton', website: 'kestrelautocare.com', employees: 32, ownerId: 'ea' },
    { id: 'CO-1003', name: 'Northgate Fabrication', industry: 'Manufacturing', city: 'Columbus', website: 'northgatefab.com', employees: 240, ownerId: 'sm' },
    { id: 'CO-1004', name: 'Harbor & Pine Stores', industry: 'Retail chain', city: 'Cleveland', website: 'harborpine.com', employees: 410, ownerId: 'eb' },
    { id: 'CO-1005', name: 'Tallgrass Freight', industry: 'Logistics', city: 'Toledo', website: 'tallgrassfreight.com', employees: 120, ownerId: 'eb' },
    { id: 'CO-1006', name: 'Summit Fleet Partners', industry: 'Fleet services', city: 'Akron', website: 'summitfleet.com', employees: 58, ownerId: 'ea' },
    { id: 'CO-1007', name: 'Ironwood Builders', industry: 'Construction', city: 'Cincinnati', website: 'ironwoodbuilders.com', employees: 150, ownerId: 'sd' },
    { id: 'CO-1008', name: 'Riverside Motors', industry: 'Car dealership', city: 'Dayton', website: 'riversidemotors.com', employees: 64, ownerId: 'sd' },
  ];
  const contact = (
    id: string,
    name: string,
    companyId: string,
    domain: string,
    title: string,
    stage: CrmContact['stage'],
    source: CrmContact['source'],
    ownerId: string,
    lastContacted: number,
    created: number,
  ): CrmContact => ({
    id,
    name,
    title,
    companyId,
    email: `${name.split(' ')[0].toLowerCase()}@${domain}`,
    phone: `(614) 555-01${id.slice(-2)}`,
    stage,
    source,
    ownerId,
    lastContacted: at(lastContacted),
    createdAt: at(created),
  });
  const contacts: CrmContact[] = [
    contact('CT-2001', 'Laura Whitfield', 'CO-1001', 'brightlinehardware.com', 'Purchasing Director', 'Customer', 'Referral', 'sm', -1, -210),
    contact('CT-2002', 'Marcus Reyes', 'CO-1001', 'brightlinehardware.com', 'Operations Manager', 'Opportunity', 'Referral', 'sm', -4, -60),
    contact('CT-2003', 'Dana Kowalski', 'CO-1002', 'kestrelautocare.com', 'Owner', 'Customer', 'Walk-in', 'ea', -2, -320),
    contact('CT-2004', 'Priya Natarajan', 'CO-1003', 'northgatefab.com', 'Procurement Lead', 'Opportunity', 'Campaign', 'sm', -3, -45),
    contact('CT-2005', 'Gordon Pike', 'CO-1003', 'northgatefab.com', 'CFO', 'Qualified', 'Campaign', 'sm', -9, -40),
    contact('CT-2006', 'Rachel Okafor', 'CO-1004', 'harborpine.com', 'Store Operations VP', 'Opportunity', 'Website', 'eb', -1, -30),
    contact('CT-2007', 'Tomas Lindqvist', 'CO-1005', 'tallgrassfreight.com', 'Fleet Coordinator', 'Lead', 'Cold call', 'eb', -12, -14),
    contact('CT-2008', 'Helen Carver', 'CO-1006', 'summitfleet.com', 'General Manager', 'Customer', 'Referral', 'ea', -6, -400),
    contact('CT-2009', 'Victor Osei', 'CO-1007', 'ironwoodbuilders.com', 'Project Director', 'Qualified', 'Website', 'sd', -2, -21),
    contact('CT-2010', 'Nina Sorensen', 'CO-1008', 'riversidemotors.com', 'Service Manager', 'Lead', 'Campaign', 'sd', -5, -8),
    contact('CT-2011', 'Caleb Brooks', 'CO-1005', 'tallgrassfreight.com', 'Warehouse Supervisor', 'Lead', 'Walk-in', 'eb', -18, -20),
    contact('CT-2012', 'Jasmine Hale', 'CO-1004', 'harborpine.com', 'Marketing Manager', 'Qualified', 'Website', 'eb', -7, -26),
  ];
  const deal = (
    id: string,
    title: string,
    companyId: string,
    contactId: string,
    ownerId: string,
    value: number,
    stage: CrmDeal['stage'],
    close: number,
    created: number,
    notes = '',
  ): CrmDeal => ({ id, title, companyId, contactId, ownerId, value, stage, expectedClose: at(close), createdAt: at(created), notes });
  const deals: CrmDeal[] = [
    deal('DL-3001', 'Annual tire supply contract', 'CO-1001', 'CT-2002', 'sm', 48500, 'Negotiation', 6, -38, 'Legal is reviewing the payment terms. Volume pricing agreed.'),
    deal('DL-3002', 'Workshop equipment upgrade', 'CO-1002', 'CT-2003', 'ea', 12800, 'Proposal', 12, -19, 'Revised proposal due this week.'),
    deal('DL-3003', 'Plant maintenance program', 'CO-1003', 'CT-2004', 'sm', 67200, 'Proposal', 21, -27, 'Finance wants a demo before signing off.'),
    deal('DL-3004', 'Multi-store POS rollout', 'CO-1004', 'CT-2006', 'eb', 92000, 'Qualified', 35, -12, 'Pilot in one store first, then the rest of the chain.'),
    deal('DL-3005', 'Fleet tire replacement', 'CO-1005', 'CT-2007', 'eb', 23400, 'New', 40, -3, 'First call set to learn the fleet size.'),
    deal('DL-3006', 'Service plan renewal', 'CO-1006', 'CT-2008', 'ea', 18600, 'Won', -4, -50, 'Renewed for two years.'),
    deal('DL-3007', 'Heavy equipment tires', 'CO-1007', 'CT-2009', 'sd', 31500, 'Qualified', 18, -9, 'Site visit planned to measure the equipment.'),
    deal('DL-3008', 'Dealer partnership', 'CO-1008', 'CT-2010', 'sd', 15000, 'New', 45, -2),
    deal('DL-3009', 'Q4 hardware restock', 'CO-1001', 'CT-2001', 'sm', 26300, 'Won', -9, -33, 'Delivered in two shipments.'),
    deal('DL-3010', 'Warehouse racking', 'CO-1005', 'CT-2011', 'eb', 9800, 'Lost', -6, -40, 'Went with a cheaper local supplier.'),
    deal('DL-3011', 'Loyalty program integration', 'CO-1004', 'CT-2012', 'eb', 21000, 'Negotiation', 9, -24, 'Contract redlines in progress.'),
    deal('DL-3012', 'Finance software licenses', 'CO-1003', 'CT-2005', 'sm', 14400, 'New', 30, -1),
    deal('DL-3013', 'Emergency parts supply', 'CO-1002', 'CT-2003', 'ea', 7600, 'Won', -15, -20),
  ];
  const activity = (
    id: string,
    type: CrmActivity['type'],
    subject: string,
    contactId: string,
    dealId: string | null,
    ownerId: string,
    due: string,
    done = false,
    notes = '',
  ): CrmActivity => ({
    id,
    type,
    subject,
    contactId,
    ...(dealId ? { dealId } : {}),
    ownerId,
    due,
    done,
    notes,
  });
  const activities: CrmActivity[] = [
    activity('AC-4001', 'Call', 'Confirm payment terms with legal', 'CT-2002', 'DL-3001', 'sm', at(0, 10, 30)),
    activity('AC-4002', 'Meeting', 'Finance team demo', 'CT-2005', 'DL-3003', 'sm', at(0, 15, 0), false, 'Show the maintenance schedule and the cost report.'),
    activity('AC-4003', 'Email', 'Send revised proposal', 'CT-2003', 'DL-3002', 'ea', at(-1, 11, 0)),
    activity('AC-4004', 'Task', 'Prepare pilot plan for the Lakeside store', 'CT-2006', 'DL-3004', 'eb', at(1, 9, 0)),
    activity('AC-4005', 'Call', 'Discovery call — fleet size', 'CT-2007', 'DL-3005', 'eb', at(0, 11, 45)),
    activity('AC-4006', 'Meeting', 'Site visit at the Ridge Road project', 'CT-2009', 'DL-3007', 'sd', at(2, 14, 0)),
    activity('AC-4007', 'Email', 'Intro to dealer program', 'CT-2010', 'DL-3008', 'sd', at(-2, 16, 0)),
    activity('AC-4008', 'Call', 'Quarterly check-in', 'CT-2008', null, 'ea', at(-4, 10, 0), true, 'Happy with the renewal; asked about winter tires.'),
    activity('AC-4009', 'Task', 'Send contract redlines', 'CT-2012', 'DL-3011', 'eb', at(0, 17, 0)),
    activity('AC-4010', 'Meeting', 'Kickoff restock delivery', 'CT-2001', 'DL-3009', 'sm', at(-8, 9, 30), true),
    activity('AC-4011', 'Call', 'Follow up on warehouse needs', 'CT-2011', null, 'eb', at(4, 10, 0)),
    activity('AC-4012', 'Email', 'Share case study', 'CT-2004', 'DL-3003', 'sm', at(3, 9, 0)),
  ];
  return { companies, contacts, deals, activities };
}
