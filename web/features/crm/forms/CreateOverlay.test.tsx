import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { CreateContext } from '../app/CrmNav';
import { CrmProvider } from '../data/CrmProvider';
import { CRM_STORAGE_KEYS } from '../data/crmStorage';
import type { CrmCompany } from '../model/crmRecords';
import { CreateOverlay } from './CreateOverlay';

const open = (kind: 'deal' | 'company', context: CreateContext = {}) => {
  const onClose = vi.fn();
  render(
    <CrmProvider>
      <CreateOverlay kind={kind} context={context} onClose={onClose} />
    </CrmProvider>,
  );
  return { form: screen.getByRole('dialog'), onClose };
};

beforeEach(() => localStorage.clear());

describe('deal form', () => {
  it.each<[string, CreateContext, string, string]>([
    ['a board column', { stage: 'Proposal' }, 'Proposal', 'Brightline Hardware'],
    ['nowhere in particular', {}, 'New', 'Brightline Hardware'],
    ['a company overlay', { companyId: 'CO-1004' }, 'New', 'Harbor & Pine Stores'],
  ])('opened from %s starts at stage %s and company %s', (_, context, stage, company) => {
    const { form } = open('deal', context);
    expect((within(form).getByLabelText('Stage') as HTMLSelectElement).value).toBe(stage);
    expect((within(form).getByLabelText('Company') as HTMLSelectElement).selectedOptions[0].textContent).toBe(company);
  });

  it.each<[string, boolean]>([
    ['12345', false],
    ['12300', true],
    ['-100', false],
    ['0', true],
  ])('takes a value of %s: %s', (value, valid) => {
    const { form } = open('deal');
    const input = within(form).getByLabelText('Value (USD)') as HTMLInputElement;
    input.value = value;
    expect(input.checkValidity()).toBe(valid);
  });
});

describe('company form', () => {
  it.each<[string, number]>([
    ['', 0],
    ['75', 75],
  ])('saves employees %j as %i, with trimmed texts, and closes', async (employees, saved) => {
    const { form, onClose } = open('company');
    await userEvent.type(within(form).getByLabelText('Company name'), '  Lakeshore Supply  ');
    await userEvent.type(within(form).getByLabelText('Industry'), ' Wholesale ');
    if (employees) await userEvent.type(within(form).getByLabelText('Employees'), employees);
    await userEvent.click(within(form).getByRole('button', { name: 'Create company' }));
    const [company] = JSON.parse(localStorage.getItem(CRM_STORAGE_KEYS.companies)!) as CrmCompany[];
    expect(company).toMatchObject({ name: 'Lakeshore Supply', industry: 'Wholesale', city: '', employees: saved, ownerId: 'sm' });
    expect(company.id).toMatch(/^CO-/);
    expect(onClose).toHaveBeenCalled();
  });

  it('is not sent while a required field is empty', async () => {
    const { form, onClose } = open('company');
    await userEvent.type(within(form).getByLabelText('Company name'), 'No Industry Inc');
    await userEvent.click(within(form).getByRole('button', { name: 'Create company' }));
    expect(onClose).not.toHaveBeenCalled();
    expect(JSON.parse(localStorage.getItem(CRM_STORAGE_KEYS.companies)!)).toHaveLength(8);
  });
});
