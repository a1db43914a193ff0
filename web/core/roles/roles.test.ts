// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { isOwnerOrAdmin } from './isOwnerOrAdmin';
import { normalizeGroupName } from './normalizeGroupName';
import { roleCan } from './roleCan';
import { roleFromGroups } from './roleFromGroups';
import type { Permission } from './rolePermissions';

describe('group names', () => {
  it.each<[unknown, string | null]>([
    ['Owners', 'owner'],
    ['owner', 'owner'],
    ['Admins', 'admin'],
    ['ADMIN', 'admin'],
    ['admin', 'admin'],
    [' Admins ', 'admin'],
    ['Accountants', 'accountant'],
    ['Staff', 'staff'],
    ['Read-Only', 'read_only'],
    ['read_only', 'read_only'],
    ['ReadOnly', 'read_only'],
    ['read only', 'read_only'],
    ['Managers', null],
    ['Adminss', null],
    ['Administrators', null],
    ['s', null],
    ['', null],
    ['---', null],
    ['Ädmins', null],
    [42, null],
    [null, null],
    [{ name: 'Admins' }, null],
    ['constructor', null],
    ['__proto__', null],
  ])('%j names %s', (group, role) => {
    expect(normalizeGroupName(group)).toBe(role);
  });
});

describe('the role of a user', () => {
  it.each<[unknown, string]>([
    [['Admins', 'staff'], 'admin'],
    [['staff', 'Admins'], 'admin'],
    [['Owners'], 'owner'],
    [['read-only'], 'read_only'],
    [['Staff', 'Accountants', 'ReadOnly'], 'accountant'],
    [['Managers', 'Beta'], 'read_only'],
    [[], 'read_only'],
    ['Admins', 'read_only'],
    [undefined, 'read_only'],
    [[null, 7, 'Owners'], 'owner'],
  ])('groups %j give %s', (groups, role) => {
    expect(roleFromGroups(groups)).toBe(role);
  });
});

describe('permissions', () => {
  const permissions: Permission[] = [
    'view',
    'create',
    'edit',
    'manage_accounting',
    'view_reports',
    'delete',
    'manage_users',
    'manage_workspace',
    'delete_workspace',
  ];
  // Each role holds a prefix of the list: everything of the role below it, and more.
  it.each<[string, number]>([
    ['read_only', 1],
    ['staff', 3],
    ['accountant', 5],
    ['admin', 8],
    ['owner', 9],
    ['superuser', 0],
    ['toString', 0],
  ])('%s holds the first %i permissions', (role, count) => {
    expect(permissions.map((permission) => roleCan(role, permission))).toEqual(permissions.map((_, index) => index < count));
  });

  it.each<[string, boolean]>([
    ['owner', true],
    ['admin', true],
    ['accountant', false],
    ['staff', false],
    ['read_only', false],
    ['Admin', false],
  ])('%s is owner or admin: %s', (role, yes) => {
    expect(isOwnerOrAdmin(role)).toBe(yes);
  });
});
