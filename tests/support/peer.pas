{ Works on a table with Free Pascal's TDbf, an engine that shares nothing with ours.

    peer create FILE DRIVER   makes an empty table with six tags and that language driver
    peer append FILE COUNT    adds records to such a table
    peer walk FILE            prints a line for each tag of any table: its name and its record
                              numbers in order; fails unless a search finds every key }
program peer;

{$mode objfpc}{$H+}

uses SysUtils, DB, Dbf, Dbf_Common;

type
  TPeer = class(TDbf)
    procedure AcceptAnyLanguage(Sender: TDbf; var Action: TDbfLanguageAction);
  end;

var
  Table: TPeer;

procedure TPeer.AcceptAnyLanguage(Sender: TDbf; var Action: TDbfLanguageAction);
begin
  Action := laForceANSI;
end;

procedure CreateTable(Driver: Byte);
begin
  Table.TableLevel := 4;
  Table.LanguageID := Driver;
  Table.FieldDefs.Add('NAME', ftString, 30);
  Table.FieldDefs.Add('CODE', ftString, 27);
  Table.FieldDefs.Add('BAND', ftString, 3);
  Table.FieldDefs.Add('AMOUNT', ftFloat);
  Table.CreateTable;
  Table.Open;
  Table.AddIndex('NAME', 'NAME', []);
  Table.AddIndex('BOTH', 'CODE+NAME', [ixExpression]);
  Table.AddIndex('AMOUNT', 'AMOUNT', []);
  Table.AddIndex('DOWN', 'NAME', [ixDescending]);
  Table.AddIndex('ONCE', 'CODE', [ixUnique]);
  { With keys this short, a full leaf has no room for its last pointer. }
  Table.AddIndex('BAND', 'BAND', []);
end;

procedure AppendRecords(Count: Integer);
var
  I: Integer;
begin
  Table.Open;
  RandSeed := Table.PhysicalRecordCount;
  for I := 1 to Count do
  begin
    Table.Append;
    Table.FieldByName('NAME').AsString := Format('ISLAND %d', [Random(3000)]);
    Table.FieldByName('CODE').AsString :=
      Format('%sEER %d', ['Pp'[1 + I mod 2], Table.PhysicalRecordCount]);
    Table.FieldByName('BAND').AsString := IntToStr(Random(200));
    Table.FieldByName('AMOUNT').AsFloat := (Random(8000) - 2000) / 4;
    Table.Post;
  end;
end;

{ Searches for the key that this engine makes of the current record. }
procedure FindCurrentKey(Terms: TStringArray);
var
  Here: Integer;
  Key: Variant;

  function KeyHere: Variant;
  var
    Term: String;
  begin
    if Table.FieldByName(Terms[0]).DataType <> ftString then
      Exit(Table.FieldByName(Terms[0]).AsFloat);
    Result := '';
    for Term in Terms do
      with Table.FieldByName(Term) do
        Result := Result + AsString.PadRight(Size);
  end;

begin
  Here := Table.PhysicalRecNo;
  Key := KeyHere;
  if not Table.SearchKey(Key, stEqual) or (KeyHere <> Key) then
    raise Exception.CreateFmt('tag %s does not lead to record %d', [Table.IndexName, Here]);
end;

procedure WalkTags;
var
  Tag, Number: Integer;
  Numbers: array of Integer;
  Name: String;
  Terms: TStringArray;
begin
  Table.Open;
  for Tag := 0 to Table.Indexes.Count - 1 do
  begin
    Name := Table.Indexes[Tag].IndexFile;
    Terms := Table.Indexes[Tag].SortField.Split('+');
    Table.IndexName := Name;
    Write(Name);
    Numbers := nil;
    Table.First;
    while not Table.EOF do
    begin
      Write(' ', Table.PhysicalRecNo);
      Insert(Table.PhysicalRecNo, Numbers, Length(Numbers));
      Table.Next;
    end;
    WriteLn;
    for Number in Numbers do
    begin
      Table.PhysicalRecNo := Number;
      FindCurrentKey(Terms);
    end;
  end;
end;

begin
  Table := TPeer.Create(nil);
  Table.Exclusive := True;
  Table.OnLanguageWarning := @Table.AcceptAnyLanguage;
  Table.FilePathFull := ExtractFilePath(ParamStr(2));
  Table.TableName := ExtractFileName(ParamStr(2));
  case ParamStr(1) of
    'create': CreateTable(StrToInt(ParamStr(3)));
    'append': AppendRecords(StrToInt(ParamStr(3)));
    'walk': WalkTags;
  else
    Halt(2);
  end;
  Table.Free;
end.
